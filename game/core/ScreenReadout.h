#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GUIText;
class SceneObject;
class UILabel;
}  // namespace engine

namespace game {

// Where an on-screen read-out writes: the screen text of its object, else the object's widget label.
class ScreenReadout {
  public:
    // False, with nothing bound, when the object carries neither.
    bool Bind(engine::SceneObject& object);
    // Binds the owner's object; without either it logs a warning naming the read-out and switches the owner
    // off (false).
    bool BindOrSwitchOff(engine::Component& owner, const std::string& readoutName);
    // Takes the stored switch (or stores the setting) and shows the read-out exactly when it is on.
    void ApplyStoredSwitch(const char* key, bool& showOnScreen);
    // Flips the switch, shows or hides the read-out, stores the switch and writes the file.
    void Flip(const char* key, bool& showOnScreen);
    bool bound() const;
    bool usesLabel() const { return useLabel_; }

    void SetShown(bool on);
    bool shown() const;
    void SetText(const std::string& text);
    std::string text() const;

    // A read-out's switch in the global preferences: the stored value when the key exists, else the current
    // value is stored (not written to the file).
    static bool TakeStoredSwitch(const char* key, bool current);
    // Stores the switch and writes the global preference file at once.
    static void StoreSwitch(const char* key, bool value);

  private:
    engine::Ref<engine::GUIText> guiText_;
    engine::Ref<engine::UILabel> label_;
    bool useLabel_ = false;
};

}  // namespace game
