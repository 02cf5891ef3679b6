/*
 * Switches between tabs that each own a toggle and a list of pages. EnablePanels turns off the
 * other tabs that are on, sends them DisablePanels to hide their pages, and then shows its own.
 */
#include "game/ui/ToggleButtonPanel.h"

#include "engine/core/Registry.h"
#include "engine/ui/UIToggle.h"
#include "game/util/ObjectList.h"

namespace game {

REGISTER_COMPONENT(ToggleButtonPanel, .Field("enablePanelsOnEnable", &ToggleButtonPanel::enablePanelsOnEnable)
                                          .Field("otherTabs", &ToggleButtonPanel::otherTabs)
                                          .Field("panels", &ToggleButtonPanel::panels)
                                          .Message("EnablePanels", &ToggleButtonPanel::EnablePanels)
                                          .Message("DisablePanels", &ToggleButtonPanel::DisablePanels));

void ToggleButtonPanel::Awake() {
    toggle_ = gameObject().GetComponent<engine::UIToggle>();
}

void ToggleButtonPanel::OnEnable() {
    if (enablePanelsOnEnable) StartRoutine(EnablePanelsNextFrame());
}

engine::Routine ToggleButtonPanel::EnablePanelsNextFrame() {
    co_await engine::Seconds{0.f};
    EnablePanels();
}

void ToggleButtonPanel::EnablePanels() {
    for (const auto& tab : otherTabs) {
        // Unassigned tabs and tabs already off are passed over, so their pages aren't touched.
        if (!tab || !tab->value()) continue;
        tab->SetValue(false);
        tab->gameObject().SendMessage("DisablePanels");
    }
    // Done after the other tabs have hidden theirs, so a page listed both here and there ends up
    // visible.
    SetObjectsActive(panels, true);
    if (toggle_) toggle_->SetValue(true);
}

void ToggleButtonPanel::DisablePanels() {
    if (toggle_) toggle_->SetValue(false);
    SetObjectsActive(panels, false);
}

}  // namespace game
