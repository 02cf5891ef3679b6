/*
 * Start launches one routine that resets the time scale, picks the room and then polls the
 * asynchronous load once a frame.
 */
#include "game/core/SceneLoader.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/GUIText.h"
#include "game/core/GameDataManager.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(SceneLoader, .Field("loadingLabel", &SceneLoader::loadingLabel)
                                    .Field("loadingText", &SceneLoader::loadingText));

void SceneLoader::Start() {
    StartRoutine(LoadRoutine());
}

engine::Routine SceneLoader::LoadRoutine() {
    co_await engine::NextFrame{};
    // Ends any pause or slow motion still in force, since the time scale is global and not tied to
    // this object.
    engine::Time::SetTimeScale(1.f);
    engine::Log::Info("Timescale changed to 1 in SceneLoader object.");
    // The fallback when there is no data manager, no stored key or no value for it.
    std::string room = "Prologue";
    if (GameDataManager::Ins && GameDataManager::Ins->HasKey(keys::kRoomToLoadName))
        room = GameDataManager::Ins->GetString(keys::kRoomToLoadName).value_or(room);
    if (loadingLabel) loadingLabel->text = loadingText.LocalizedText();
    std::shared_ptr<engine::AsyncOperation> load = world().scenes().LoadSceneAsync(room);
    // With no operation to wait on, the routine ends and the label stays without dots.
    if (!load) co_return;
    while (!load->isDone()) {
        if (loadingLabel) loadingLabel->text += ".";
        ++dotCount;
        co_await engine::NextFrame{};
    }
}

}  // namespace game
