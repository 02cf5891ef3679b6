#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/ui/UIWidget.h"

namespace game {

enum class MessageResult : int { Ok = 0, No = 1, Cancel = 2 };
enum class MessageType : int { Info = 0, Warning = 1, Error = 2 };
// GroupN shows button group N.
enum class ButtonLayout : int { None = 0, Group1 = 1, Group2 = 2, Group3 = 3, Group4 = 4 };

// A modal window with a title, a text and one of four button groups. The window is the box's first child;
// its buttons call OnOk_Clicked, OnNo_Clicked or OnCancel_Clicked, which hide it and report the answer to
// OnResult and, when both are set, as the message resultMethod (the answer as an int) to resultReceiver.
class MessageBox : public engine::Component {
  public:
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> textLabel;
    engine::Ref<engine::Transform> buttonGroup1;
    engine::Ref<engine::Transform> buttonGroup2;
    engine::Ref<engine::Transform> buttonGroup3;
    engine::Ref<engine::Transform> buttonGroup4;
    engine::Color infoColor{0.f, 1.f, 0.f, 1.f};
    engine::Color warningColor{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    engine::Color errorColor{1.f, 0.f, 0.f, 1.f};
    engine::Color textColor{1.f, 1.f, 1.f, 1.f};
    engine::Ref<engine::SceneObject> resultReceiver;
    std::string resultMethod;

    engine::Event<MessageResult> OnResult;

    // The title as it is, whatever the type and the flag.
    void Show(const std::string& title, const std::string& text, MessageType type, ButtonLayout buttons,
              bool keepTitle);
    // The title in the colour of an Info message.
    void Show(const std::string& title, const std::string& text, ButtonLayout buttons);
    // The title "Message" in the colour of an Info message.
    void Show(const std::string& text, ButtonLayout buttons);
    // The type's name as the title, in the type's colour.
    void Show(const std::string& text, MessageType type, ButtonLayout buttons);
    // Shows the window with the title (in its type's colour unless keepTitle), the text in textColor and
    // only the chosen button group.
    void ShowWindow(const std::string& title, const std::string& text, MessageType type, ButtonLayout buttons,
                    bool keepTitle);
    void Hide();
    bool IsShown() const;

    void OnOk_Clicked() { Answer(MessageResult::Ok); }
    void OnNo_Clicked() { Answer(MessageResult::No); }
    void OnCancel_Clicked() { Answer(MessageResult::Cancel); }

    void Awake() override;

  private:
    void Answer(MessageResult result);
    engine::SceneObject* Window() const;
    const engine::Color& TypeColor(MessageType type) const;
};

}  // namespace game
