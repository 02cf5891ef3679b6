#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class GUITexture;
}

namespace game {

class DynamicHudNotesMenuNoteBack;

// The HUD's options button: opens the pause panel over the paused, darkened and blurred level and closes it.
class DynamicHudOptionsButton : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> optionsPanel;
    // Hovered and selected for the gamepad when the panel opens.
    engine::Ref<engine::SceneObject> notesTabButton;
    // Closes an open note when the panel closes.
    engine::Ref<DynamicHudNotesMenuNoteBack> noteBackButton;

    bool isOpen() const { return isOpen_; }
    // The half-transparent black picture behind the panel.
    engine::GUITexture* backdrop() const;

    // Opens the panel when it is closed, closes it when it is open.
    void OpenOptions();
    void CloseOptions();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ApplyLook();
    void HidePanel();

    bool isOpen_ = false;
    engine::Ref<engine::SceneObject> backdropObject_;
    engine::Ref<engine::GUITexture> backdrop_;
};

}  // namespace game
