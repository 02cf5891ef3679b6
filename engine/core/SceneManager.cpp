/*
 * Records a requested scene change and carries it out when ApplyPendingLoad is called. Request
 * checks the name and stores it with any async operation. ApplyPendingLoad then unloads the
 * current scene's objects, runs the registered builder or else the file loader, and notifies
 * listeners and waiting operations.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::SetBuildList(std::vector<std::string> names) {
    buildList_ = std::move(names);
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return buildList_[static_cast<size_t>(buildIndex)];
}

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::CanLoad(const std::string& name) const {
    if (name.empty()) return false;  // a free slot of the build list
    return builders_.count(name) > 0 || (fileLoader_ && BuildIndexOf(name) >= 0);
}

bool SceneManager::Request(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    if (name.empty() || !CanLoad(name)) {
        Log::Error("Scene '" + name + "' is not in the build list and cannot be loaded");
        return false;
    }
    // A later request replaces the name while the operations pile up, so all of them complete with
    // the scene named last.
    pending_ = name;
    if (op) pendingOps_.push_back(std::move(op));
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    Request(name, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOf(buildIndex);
    // The name is empty both for an index out of range and for a free slot of the build list.
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    Request(name, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // A refused request completes at once, so a caller polling the operation does not wait
    // forever. An accepted one stays at 0.1 until ApplyPendingLoad completes it.
    if (!Request(name, op))
        op->Complete();
    else
        op->SetProgress(0.1f);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        auto op = std::make_shared<AsyncOperation>();
        op->Complete();
        return op;
    }
    return LoadSceneAsync(name);
}

void SceneManager::ApplyPendingLoad() {
    if (pending_.empty()) return;
    // The request is moved into locals before the world or a builder runs, so a scene requested
    // during the load is kept for the next call.
    std::string name = std::move(pending_);
    pending_.clear();
    auto ops = std::move(pendingOps_);
    pendingOps_.clear();

    world_.UnloadSceneObjects();
    // The index is -1 for a scene that has a builder but no place in the build list.
    active_ = Scene{name, BuildIndexOf(name)};
    world_.SuspendAwake();
    bool ok = true;
    if (auto it = builders_.find(name); it != builders_.end()) {
        // Catching here lets ResumeAwake and the later steps run even when the builder throws a
        // std::exception.
        try {
            it->second(world_);
        } catch (const std::exception& e) {
            Log::Exception(e, "Building scene '" + name + "'");
        }
    } else if (fileLoader_) {
        ok = fileLoader_(world_, name);
    }
    world_.ResumeAwake();
    if (!ok) Log::Error("Scene '" + name + "' could not be loaded");
    world_.AfterSceneLoad();
    sceneLoaded.Raise(active_);
    // Operations complete after the sceneLoaded listeners have been raised, and also when the file
    // loader returned false.
    for (auto& op : ops)
        op->Complete();
}

}  // namespace engine
