#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "game/util/RecordList.h"

namespace engine {
class SceneObject;
}

namespace game {

// Whether one spawn point may still spawn its object, and how many more times.
struct SpawnRecord {
    int id = 0;
    std::string name;
    bool allowSpawn = true;
    int lives = 1;
    engine::Vec3 spawnPos{0.f, 0.f, 0.f};
    engine::Vec3 spawnRot{0.f, 0.f, 0.f};  // Euler angles
};

// The spawner store ("spawners.xml"). Spawn state by name: -1 no record, 0 may spawn, 1 used up.
class SM : public engine::Component, public engine::Singleton<SM> {
  public:
    records::List<SpawnRecord> spawnList;
    bool isReady = false;

    void Init();
    void LoadSpawnersList();
    // False, with an error logged, when the file could not be written.
    bool SaveSpawnersList() const;
    std::string SpawnersListText() const;  // the file's text
    void FlushSpawnersList() { spawnList.clear(); }

    void AddSpawnToList(const SpawnRecord& record);
    // A duplicate name is logged and skipped, the others are still added.
    void AddSpawnToList(const std::vector<SpawnRecord>& records);
    void RemoveSpawn(const std::shared_ptr<SpawnRecord>& record) { RemoveSpawn(nullptr, record); }
    // Also destroys the given scene object when there is one.
    void RemoveSpawn(engine::SceneObject* object, const std::shared_ptr<SpawnRecord>& record);

    std::shared_ptr<SpawnRecord> GetSpawnByName(const std::string& name) const;
    // A spawn point's record: the store's when it has one (its lives then replace the point's), else a new
    // record that may spawn, added to the store (which keeps its own copy), at the given place.
    static std::shared_ptr<SpawnRecord> FindOrAddSpawn(const std::string& name, int& lives,
                                                       const engine::Vec3& position,
                                                       const engine::Vec3& eulerAngles);
    std::shared_ptr<SpawnRecord> GetSpawnByID(int id) const;
    int GetSpawnStateByName(const std::string& name) const;
    bool SetSpawnStateByName(const std::string& name, bool allowSpawn);
    bool SetSpawnStateByID(int id, bool allowSpawn);
    int GetSpawnLivesByName(const std::string& name) const;
    // These three act on every record of the name.
    void SetSpawnLivesByName(const std::string& name, int lives);
    void SubSpawnLivesByName(const std::string& name);
    void AddSpawnLivesByName(const std::string& name);

    static std::string FilePath();

    void Awake() override;
    void OnApplicationQuit() override;

  private:
    template <class F>
    void ForEachNamed(const std::string& name, F&& f) {
        for (auto& r : spawnList)
            if (r->name == name) f(*r);
    }
};

}  // namespace game
