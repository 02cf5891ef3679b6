/*
 * Fills and shows the message window, then turns a button click into an answer. Each Show overload
 * settles the title, the type and whether the title stays uncoloured, and hands them to
 * ShowWindow, which prepares the button groups and labels before the window appears. The click
 * handlers go through Answer, which hides the window and then tells the event's listeners and the
 * optional receiver. Whether the box is shown isn't stored here: it is read from the window
 * object's own active flag.
 */
#include "game/ui/MessageBox.h"

#include <array>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/ColorMarkup.h"

namespace game {

REGISTER_COMPONENT(MessageBox, .Field("titleLabel", &MessageBox::titleLabel)
                                   .Field("textLabel", &MessageBox::textLabel)
                                   .Field("buttonGroup1", &MessageBox::buttonGroup1)
                                   .Field("buttonGroup2", &MessageBox::buttonGroup2)
                                   .Field("buttonGroup3", &MessageBox::buttonGroup3)
                                   .Field("buttonGroup4", &MessageBox::buttonGroup4)
                                   .Field("infoColor", &MessageBox::infoColor)
                                   .Field("warningColor", &MessageBox::warningColor)
                                   .Field("errorColor", &MessageBox::errorColor)
                                   .Field("textColor", &MessageBox::textColor)
                                   .Field("resultReceiver", &MessageBox::resultReceiver)
                                   .Field("resultMethod", &MessageBox::resultMethod)
                                   .Message("OnOk_Clicked", &MessageBox::OnOk_Clicked)
                                   .Message("OnNo_Clicked", &MessageBox::OnNo_Clicked)
                                   .Message("OnCancel_Clicked", &MessageBox::OnCancel_Clicked));

void MessageBox::Awake() {
    if (auto* window = Window()) window->SetActive(false);
}

// Looked up on each call, so the window must stay the first child. Null when the box has no child,
// which is why the callers test the result.
engine::SceneObject* MessageBox::Window() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

namespace {
// The colour goes in front as a bracketed code with no closing one, so this suits a text that
// fills a whole label.
std::string Colored(const engine::Color& color, const std::string& text) {
    std::string out = "[";
    out += engine::EncodeColor24(color);
    out += ']';
    out += text;
    return out;
}

// Info and any number outside the enum both end in the default, as they do in TypeColor, so name
// and colour agree.
const char* MessageTypeName(MessageType type) {
    switch (type) {
        case MessageType::Warning:
            return "Warning";
        case MessageType::Error:
            return "Error";
        default:
            return "Info";
    }
}
}  // namespace

const engine::Color& MessageBox::TypeColor(MessageType type) const {
    switch (type) {
        case MessageType::Warning:
            return warningColor;
        case MessageType::Error:
            return errorColor;
        default:
            return infoColor;
    }
}

void MessageBox::Show(const std::string& title, const std::string& text, MessageType type,
                      ButtonLayout buttons, bool /*keepTitle*/) {
    ShowWindow(title, text, type, buttons, true);
}

void MessageBox::Show(const std::string& title, const std::string& text, ButtonLayout buttons) {
    ShowWindow(title, text, MessageType::Info, buttons, false);
}

void MessageBox::Show(const std::string& text, ButtonLayout buttons) {
    ShowWindow("Message", text, MessageType::Info, buttons, false);
}

void MessageBox::Show(const std::string& text, MessageType type, ButtonLayout buttons) {
    ShowWindow(MessageTypeName(type), text, type, buttons, false);
}

void MessageBox::ShowWindow(const std::string& title, const std::string& text, MessageType type,
                            ButtonLayout buttons, bool keepTitle) {
    const std::array<engine::Transform*, 4> groups = {buttonGroup1.get(), buttonGroup2.get(),
                                                      buttonGroup3.get(), buttonGroup4.get()};
    // All groups go off first, or the buttons of an earlier message would stay beside the new
    // ones.
    for (auto* g : groups)
        if (g) g->gameObject().SetActive(false);
    const int group = static_cast<int>(buttons);
    // Layouts count from 1 and the array from 0, so Group3 (3) switches on groups[2]. None (0)
    // fails the range test and leaves every group off.
    if (group >= 1 && group <= 4 && groups[group - 1]) groups[group - 1]->gameObject().SetActive(true);
    if (titleLabel) titleLabel->text = keepTitle ? title : Colored(TypeColor(type), title);
    if (textLabel) textLabel->text = Colored(textColor, text);
    // Comes last, so the labels and buttons are already set when the window becomes active.
    if (auto* window = Window()) window->SetActive(true);
}

void MessageBox::Hide() {
    if (auto* window = Window()) window->SetActive(false);
}

bool MessageBox::IsShown() const {
    auto* window = Window();
    return window && window->activeSelf();
}

void MessageBox::Answer(MessageResult result) {
    // Hidden before anyone is told, so a listener that answers by calling Show keeps its new
    // message on screen; hiding afterwards would close it.
    Hide();
    OnResult.Raise(result);
    if (resultMethod.empty() || !resultReceiver) return;
    // The receiver is switched on before the message goes out and is left on afterwards. Cancel,
    // for example, arrives as 2.
    resultReceiver->SetActive(true);
    resultReceiver->SendMessage(resultMethod, static_cast<int>(result));
}

}  // namespace game
