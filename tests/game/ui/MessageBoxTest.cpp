/*
 * Drives a message box through its show forms and button handlers, then reads back the window,
 * labels, groups and reported answers. BoxScene builds the object tree and wires it into the box;
 * the tests call the box directly, without stepping the world. An answer leaves the box by two
 * routes, the OnResult event and a named message to a receiver object, and AnswerReceiver stands
 * at the end of the second. Showing, hiding and reporting take effect within the call, so the
 * checks follow at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/ui/MessageBox.h"

using game::ButtonLayout;
using game::MessageBox;
using game::MessageResult;
using game::MessageType;

namespace {

// Keeps the answers in order of arrival as plain integers, which is the form the box sends through
// the message route.
class AnswerReceiver : public engine::Component {
  public:
    std::vector<int> answers;
    void TakeAnswer(int result) { answers.push_back(result); }
};
// Messages are found by their text name, so this string has to match the resultMethod that the
// button test sets.
REGISTER_COMPONENT_AT_STARTUP(AnswerReceiver, .Message("TakeAnswer", &AnswerReceiver::TakeAnswer));

// A box with its window as first child, two labels and four button groups inside it.
struct BoxScene : GameTestWorld {
    MessageBox* box = nullptr;
    engine::SceneObject* window = nullptr;
    engine::UILabel* title = nullptr;
    engine::UILabel* text = nullptr;
    std::vector<engine::SceneObject*> groups;

    // Awake is held back while the tree is built, because adding the box would otherwise wake it
    // before its labels and groups are assigned. The window is parented to the root before the box
    // is added, and ResumeAwake comes last, when every reference is in place.
    BoxScene() {
        world().SuspendAwake();
        auto& root = world().Create("MessageBox");
        window = &world().Create("Window");
        window->transform().SetParent(&root.transform(), false);
        title = &world().Create("Title").AddComponent<engine::UILabel>();
        text = &world().Create("Text").AddComponent<engine::UILabel>();
        title->transform().SetParent(&window->transform(), false);
        text->transform().SetParent(&window->transform(), false);
        box = &root.AddComponent<MessageBox>();
        box->titleLabel = title;
        box->textLabel = text;
        for (int i = 0; i < 4; ++i) {
            auto& g = world().Create("Group" + std::to_string(i + 1));
            g.transform().SetParent(&window->transform(), false);
            groups.push_back(&g);
        }
        box->buttonGroup1 = &groups[0]->transform();
        box->buttonGroup2 = &groups[1]->transform();
        box->buttonGroup3 = &groups[2]->transform();
        box->buttonGroup4 = &groups[3]->transform();
        world().ResumeAwake();
    }
};

TEST(MessageBox, StartsHiddenAndShowsThePlainTitleTheTextAndOnlyTheChosenGroup) {
    BoxScene b;
    EXPECT_FALSE(b.window->activeSelf());
    EXPECT_FALSE(b.box->IsShown());
    // This five-argument form writes the title without a colour tag, while the body still gets the
    // text colour in front, white here as [FFFFFF].
    b.box->Show("Save your progress?", "Line one\nLine two", MessageType::Info, ButtonLayout::Group3, true);
    EXPECT_TRUE(b.window->activeSelf());
    EXPECT_EQ(b.title->text, "Save your progress?");
    EXPECT_EQ(b.text->text, "[FFFFFF]Line one\nLine two");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.groups[i]->activeSelf(), i == 2) << "group " << i + 1;

    // Showing again replaces the group; type and keep-title arguments change nothing in this form.
    b.box->Show("Again", "Body", MessageType::Error, ButtonLayout::Group1, false);
    EXPECT_EQ(b.title->text, "Again");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.groups[i]->activeSelf(), i == 0) << "group " << i + 1;
    // Layout values outside 1 to 4 select no group. Group4 is shown first in each round so that
    // there is an active group which the second call must switch off.
    for (int buttons : {0, -1, 5}) {
        b.box->Show("Again", "Body", MessageType::Info, ButtonLayout::Group4, true);
        b.box->Show("None", "Body", MessageType::Info, static_cast<ButtonLayout>(buttons), true);
        for (auto* g : b.groups)
            EXPECT_FALSE(g->activeSelf()) << buttons << " buttons";
    }
    b.box->Hide();
    EXPECT_FALSE(b.window->activeSelf());
}

// The title of each form, in its type's colour, and the one group shown.
TEST(MessageBox, EachFormColoursItsTitleByType) {
    BoxScene b;
    // Each channel becomes two hex digits: 0.5 of 255 rounds to 128, or 80, and 1 becomes FF,
    // giving [8000FF]. The alpha of 0 does not appear in the tag.
    b.box->textColor = engine::Color(0.5f, 0.f, 1.f, 0.f);
    struct Case {
        std::function<void(MessageBox&)> show;
        std::string title;
        int group;
    };
    // A group of 0 means that no group may be active. Forms without a title use the type's name,
    // or "Message" when no type is given either. The last argument of ShowWindow decides the
    // colouring: false adds the tag, true leaves the title plain.
    const Case cases[] = {
        {[](MessageBox& m) { m.Show("Body", ButtonLayout::Group2); }, "[00FF00]Message", 2},
        {[](MessageBox& m) { m.Show("Saved", "Body", ButtonLayout::Group1); }, "[00FF00]Saved", 1},
        {[](MessageBox& m) { m.Show("Body", MessageType::Info, ButtonLayout::Group4); }, "[00FF00]Info", 4},
        {[](MessageBox& m) { m.Show("Body", MessageType::Warning, ButtonLayout::Group3); }, "[FFEB04]Warning",
         3},
        {[](MessageBox& m) { m.Show("Body", MessageType::Error, ButtonLayout::None); }, "[FF0000]Error", 0},
        {[](MessageBox& m) {
             m.ShowWindow("New game?", "Body", MessageType::Error, ButtonLayout::Group2, false);
         },
         "[FF0000]New game?", 2},
        {[](MessageBox& m) {
             m.ShowWindow("New game?", "Body", MessageType::Error, ButtonLayout::Group1, true);
         },
         "New game?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Hiding first makes the IsShown check prove that this very form opened the window, not
        // the previous case.
        b.box->Hide();
        c.show(*b.box);
        EXPECT_TRUE(b.box->IsShown());
        EXPECT_EQ(b.title->text, c.title);
        EXPECT_EQ(b.text->text, "[8000FF]Body");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(b.groups[i]->activeSelf(), i + 1 == c.group) << "group " << i + 1;
    }
    // The colour is changed after earlier calls and the next Show already uses it, so the tag is
    // made anew from the field, not kept from startup.
    b.box->warningColor = engine::Color(0.f, 0.f, 1.f, 1.f);
    b.box->Show("Body", MessageType::Warning, ButtonLayout::None);
    EXPECT_EQ(b.title->text, "[0000FF]Warning");
}

// A handler may show the box again from inside the report: the box was hidden before it reported.
TEST(MessageBox, AnAnswerMayShowTheBoxAgain) {
    BoxScene b;
    b.box->OnResult.Add([&](MessageResult) { b.box->Show("Sure?", ButtonLayout::Group1); });
    b.box->Show("Quit?", ButtonLayout::Group3);
    // If the box hid itself after reporting, it would close the window that the handler had just
    // reopened, and IsShown would be false below.
    b.box->OnNo_Clicked();
    EXPECT_TRUE(b.box->IsShown());
    EXPECT_EQ(b.text->text, "[FFFFFF]Sure?");
}

TEST(MessageBox, EachButtonHidesTheWindowAndReportsItsAnswerToTheEventAndTheReceiver) {
    BoxScene b;
    auto& receiverObject = b->Create("Station");
    auto& receiver = receiverObject.AddComponent<AnswerReceiver>();
    // The object starts inactive so that the test can tell whether the box activates it before
    // sending the message.
    receiverObject.SetActive(false);
    b.box->resultReceiver = &receiverObject;
    b.box->resultMethod = "TakeAnswer";
    std::vector<MessageResult> events;
    b.box->OnResult.Add([&](MessageResult r) { events.push_back(r); });

    // The order here fixes the sequence 0, 1, 2 expected at the end, which ties Ok, No and Cancel
    // to those integers for receivers that take a plain int.
    const std::vector<std::pair<void (MessageBox::*)(), MessageResult>> buttons = {
        {&MessageBox::OnOk_Clicked, MessageResult::Ok},
        {&MessageBox::OnNo_Clicked, MessageResult::No},
        {&MessageBox::OnCancel_Clicked, MessageResult::Cancel}};
    for (const auto& [button, result] : buttons) {
        b.box->Show("t", "x", MessageType::Info, ButtonLayout::Group3, true);
        (b.box->*button)();
        EXPECT_FALSE(b.box->IsShown());
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), result);
        ASSERT_FALSE(receiver.answers.empty());
        EXPECT_EQ(receiver.answers.back(), static_cast<int>(result));
    }
    EXPECT_TRUE(receiverObject.activeSelf()) << "the receiver is switched on to take the answer";
    EXPECT_EQ(receiver.answers, (std::vector<int>{0, 1, 2}));

    // The buttons reach the box by message, as a button's handler would.
    b.box->resultMethod.clear();
    b.box->Show("t", "x", MessageType::Info, ButtonLayout::Group3, true);
    // The handler must be registered under this exact name. The count of three below shows that
    // the fourth answer went to the event alone.
    b.box->gameObject().SendMessage("OnNo_Clicked");
    EXPECT_EQ(events.back(), MessageResult::No);
    EXPECT_EQ(receiver.answers.size(), 3u) << "without a method name only the event hears the answer";
}

// The root has no child to serve as window, and no labels or groups are assigned. Show must cope
// with that, Cancel must still raise its event, and the later Hide must add no second answer.
TEST(MessageBox, WithoutAWindowItIsNeverShownButStillAnswers) {
    GameTestWorld w;
    auto& box = w->Create("MessageBox").AddComponent<MessageBox>();
    std::vector<MessageResult> events;
    box.OnResult.Add([&](MessageResult r) { events.push_back(r); });
    box.Show("t", "x", MessageType::Info, ButtonLayout::Group3, true);
    EXPECT_FALSE(box.IsShown());
    box.OnCancel_Clicked();
    box.Hide();
    EXPECT_EQ(events, (std::vector<MessageResult>{MessageResult::Cancel}));
}

}  // namespace
