/*
 * Gives a read-out one way to write to whichever text component its object carries, and keeps its
 * on/off switch in the global preferences. Bind comes first: until it succeeds the setters do
 * nothing and the getters report hidden and empty. The caller holds the switch as a bool, which
 * ApplyStoredSwitch and Flip update in place.
 */
#include "game/core/ScreenReadout.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/UIWidget.h"
#include "game/util/GlobalDataPreferences.h"

namespace game {

bool ScreenReadout::Bind(engine::SceneObject& object) {
    guiText_ = object.GetComponent<engine::GUIText>();
    // Looked up only without a screen text, so at most one of the two references is set and the
    // setters reach one target.
    label_ = guiText_ ? nullptr : object.GetComponent<engine::UILabel>();
    useLabel_ = static_cast<bool>(label_);
    return bound();
}

bool ScreenReadout::BindOrSwitchOff(engine::Component& owner, const std::string& readoutName) {
    if (Bind(owner.gameObject())) return true;
    engine::Log::Warning(readoutName + " on " + owner.gameObject().name +
                         " needs a screen text or a text label on its object; switching it off");
    owner.SetEnabled(false);
    return false;
}

void ScreenReadout::ApplyStoredSwitch(const char* key, bool& showOnScreen) {
    showOnScreen = TakeStoredSwitch(key, showOnScreen);
    SetShown(showOnScreen);
}

void ScreenReadout::Flip(const char* key, bool& showOnScreen) {
    showOnScreen = !showOnScreen;
    SetShown(showOnScreen);
    StoreSwitch(key, showOnScreen);
}

bool ScreenReadout::bound() const {
    return guiText_ || label_;
}

void ScreenReadout::SetShown(bool on) {
    if (guiText_) guiText_->SetEnabled(on);
    if (label_) label_->SetEnabled(on);
}

bool ScreenReadout::shown() const {
    if (guiText_) return guiText_->enabled();
    return label_ && label_->enabled();
}

void ScreenReadout::SetText(const std::string& text) {
    if (guiText_) guiText_->text = text;
    if (label_) label_->text = text;
}

std::string ScreenReadout::text() const {
    if (guiText_) return guiText_->text;
    return label_ ? label_->text : std::string();
}

bool ScreenReadout::TakeStoredSwitch(const char* key, bool current) {
    if (GlobalDataPreferences::HasKey(key)) return GlobalDataPreferences::GetBool(key);
    // The first run stores the caller's default; while the key exists, a changed default has no
    // effect.
    GlobalDataPreferences::SetBool(key, current);
    return current;
}

void ScreenReadout::StoreSwitch(const char* key, bool value) {
    GlobalDataPreferences::SetBool(key, value);
    GlobalDataPreferences::Flush();
}

}  // namespace game
