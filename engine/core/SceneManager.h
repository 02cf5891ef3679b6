#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class World;

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return !name.empty(); }
};

// The build list (index -> name) and scene loading. Loads happen at the end of the frame.
class SceneManager {
  public:
    using Builder = std::function<void(World&)>;
    // Loads a scene that has no builder (scene files); returns false when it cannot.
    using FileLoader = std::function<bool(World&, const std::string& name)>;

    explicit SceneManager(World& world) : world_(world) {}

    void SetBuildList(std::vector<std::string> names);
    const std::vector<std::string>& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int BuildIndexOf(const std::string& name) const;  // -1 when not listed
    std::string NameOf(int buildIndex) const;         // empty when out of range or a free slot
    void RegisterBuilder(const std::string& name, Builder builder);
    void SetFileLoader(FileLoader loader) { fileLoader_ = std::move(loader); }
    bool CanLoad(const std::string& name) const;

    // An unknown name or index is logged and ignored.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    const Scene& GetActiveScene() const { return active_; }
    bool loadPending() const { return !pending_.empty(); }

    // Raised after the new scene's objects are created and enabled, before their Start; also for the first
    // scene.
    Event<const Scene&> sceneLoaded;

    // Runs a requested load now (the world calls this at the end of the frame).
    void ApplyPendingLoad();

  private:
    bool Request(const std::string& name, std::shared_ptr<AsyncOperation> op);

    World& world_;
    std::vector<std::string> buildList_;
    std::unordered_map<std::string, Builder> builders_;
    FileLoader fileLoader_;
    Scene active_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps_;
};

}  // namespace engine
