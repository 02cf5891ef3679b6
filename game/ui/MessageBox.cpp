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
                                   .Field("textColor", &MessageBox::textColor)
                                   .Field("resultReceiver", &MessageBox::resultReceiver)
                                   .Field("resultMethod", &MessageBox::resultMethod)
                                   .Message("OnOk_Clicked", &MessageBox::OnOk_Clicked)
                                   .Message("OnNo_Clicked", &MessageBox::OnNo_Clicked)
                                   .Message("OnCancel_Clicked", &MessageBox::OnCancel_Clicked));

void MessageBox::Awake() {
    if (auto* window = Window()) window->SetActive(false);
}

engine::SceneObject* MessageBox::Window() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void MessageBox::Show(const std::string& title, const std::string& text, int /*style*/, int buttons,
                      bool /*plainTitle*/) {
    const std::array<engine::Transform*, 4> groups = {buttonGroup1.get(), buttonGroup2.get(),
                                                      buttonGroup3.get(), buttonGroup4.get()};
    for (auto* g : groups)
        if (g) g->gameObject().SetActive(false);
    if (buttons >= 1 && buttons <= 4 && groups[buttons - 1])
        groups[buttons - 1]->gameObject().SetActive(true);
    if (titleLabel) titleLabel->text = title;
    if (textLabel) textLabel->text = "[" + engine::EncodeColor24(textColor) + "]" + text;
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
    Hide();
    OnResult.Raise(result);
    if (resultMethod.empty() || !resultReceiver) return;
    resultReceiver->SetActive(true);
    resultReceiver->SendMessage(resultMethod, static_cast<int>(result));
}

}  // namespace game
