#include "game/ui/DynamicHudOptionsButton.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/UICamera.h"
#include "game/core/GameEventManager.h"
#include "game/rendering/PostEffectsManager.h"

namespace game {

REGISTER_COMPONENT(DynamicHudOptionsButton,
                   .Field("optionsMenu", &DynamicHudOptionsButton::optionsMenu)
                       .Field("firstSelected", &DynamicHudOptionsButton::firstSelected)
                       .Message("OpenOptions", &DynamicHudOptionsButton::OpenOptions)
                       .Message("CloseOptions", &DynamicHudOptionsButton::CloseOptions));

void DynamicHudOptionsButton::OpenOptions() {
    GameEventManager* hub = GameEventManager::Ins.get();
    if (!isOpen_) {
        isOpen_ = true;
        if (optionsMenu) optionsMenu->SetActive(true);
        if (hub) {
            hub->SetOptionsFromHud(true);
            // The empty message hides the HUD but this button and pauses the level.
            hub->KeepOptionsButton();
            hub->DisplayInteractMessage("", false);
        }
    } else {
        isOpen_ = false;
        if (optionsMenu) optionsMenu->SetActive(false);
        if (hub) {
            hub->ClearInteractMessage(false);
            hub->SetOptionsFromHud(false);
        }
    }
    ApplyLook();
    if (firstSelected) {
        engine::Log::Info("Selecting Options Notes button automatically.");
        engine::UICamera::SetSelectedObject(firstSelected.get());
    }
}

void DynamicHudOptionsButton::CloseOptions() {
    if (optionsMenu) optionsMenu->SetActive(false);
    if (GameEventManager* hub = GameEventManager::Ins.get()) {
        hub->ClearInteractMessage(false);
        hub->SetOptionsFromHud(false);
    }
    isOpen_ = false;
    ApplyLook();
    engine::UICamera::SetSelectedObject(nullptr);
}

// Blurred and with still grain exactly while the menu is open.
void DynamicHudOptionsButton::ApplyLook() {
    PostEffectsManager::SetMenuBlur(isOpen_);
}

}  // namespace game
