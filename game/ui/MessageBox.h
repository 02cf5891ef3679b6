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
    engine::Color textColor{1.f, 1.f, 1.f, 1.f};
    engine::Ref<engine::SceneObject> resultReceiver;
    std::string resultMethod;

    engine::Event<MessageResult> OnResult;

    // Shows the title as it is, the text and button group `buttons` (1 to 4; 0 shows none); style and
    // plainTitle are not used by this form.
    void Show(const std::string& title, const std::string& text, int style, int buttons, bool plainTitle);
    void Hide();
    bool IsShown() const;

    void OnOk_Clicked() { Answer(MessageResult::Ok); }
    void OnNo_Clicked() { Answer(MessageResult::No); }
    void OnCancel_Clicked() { Answer(MessageResult::Cancel); }

    void Awake() override;

  private:
    void Answer(MessageResult result);
    engine::SceneObject* Window() const;
};

}  // namespace game
