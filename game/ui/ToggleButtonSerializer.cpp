/*
 * Keeps a toggle and the saved game in step: Start loads the stored value, or stores the toggle's
 * present one if there is none, and Serialize writes later changes.
 */
#include "game/ui/ToggleButtonSerializer.h"

#include "engine/core/Registry.h"
#include "engine/ui/UIToggle.h"
#include "game/core/GameDataManager.h"

namespace game {

REGISTER_COMPONENT(ToggleButtonSerializer, .Message("Serialize", &ToggleButtonSerializer::Serialize));

void ToggleButtonSerializer::Start() {
    toggle_ = gameObject().GetComponent<engine::UIToggle>();
    GameDataManager* data = GameDataManager::Ins.get();
    if (toggle_ && data) {
        const std::string& key = gameObject().name;
        if (data->HasKey(key))
            toggle_->SetValue(data->GetBool(key));
        else
            data->SetBool(key, toggle_->value());
    }
    // Set last, so a Serialize triggered by SetValue above returns without writing.
    isReady_ = true;
}

void ToggleButtonSerializer::Serialize() {
    if (!isReady_ || !toggle_) return;
    if (GameDataManager* data = GameDataManager::Ins.get())
        data->SetBool(gameObject().name, toggle_->value());
}

}  // namespace game
