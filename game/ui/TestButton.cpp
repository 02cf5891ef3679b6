/*
 * Draws buttons that change three test stats and announces unlocked achievements one at a time.
 * Start subscribes to the tracker; OnUnlocked queues each achievement, and Show takes the queue
 * entry by entry through Slide, which moves the box. OnGUI draws the box from what these routines
 * leave in isShowing_, shown_ and boxPosition_.
 */
#include "game/ui/TestButton.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "game/util/PlayerPrefs.h"

namespace game {

REGISTER_COMPONENT(TestButton, );

void TestButton::Start() {
    AchievementTracker& tracker = AchievementTracker::Ins();
    tracker.OnAchievementUnlocked.Add(this, &TestButton::OnUnlocked);
    tracker.OnIntProgress.Add(this, &TestButton::OnIntProgress);
    tracker.OnFloatProgress.Add(this, &TestButton::OnFloatProgress);
}

void TestButton::OnUnlocked(const AchievementDefinition& definition) {
    // Queued before the routine starts, because Show ends at once on an empty queue. A Show
    // already running picks the entry up in its loop, so two routines never move the box together.
    queue_.push_back(definition);
    if (!isShowing_) StartRoutine(Show());
}

void TestButton::OnIntProgress(const AchievementDefinition& definition, int, int reached) {
    engine::Log::Info("Made progress with the achievement " + definition.title + ": " +
                      text::FormatInt(reached) + "/" + text::FormatInt(definition.conditionIntValue));
}

void TestButton::OnFloatProgress(const AchievementDefinition& definition, float, float reached) {
    engine::Log::Info("Made progress with the achievement " + definition.title + ": " +
                      text::FormatFloat(reached) + "/" + text::FormatFloat(definition.conditionFloatValue));
}

engine::Routine TestButton::Show() {
    // Set before the first wait, so an unlock that comes during a slide only joins the queue.
    isShowing_ = true;
    while (!queue_.empty()) {
        // Copied out before the pop destroys the entry, since OnGUI reads it on later frames.
        shown_ = queue_.front();
        queue_.pop_front();
        co_await Slide();
    }
    isShowing_ = false;
}

engine::Routine TestButton::Slide() {
    float t = 0.f;
    while (t < 1.f) {
        t += engine::Time::deltaTime;
        // t is both the seconds passed and the share of the way: at 0.25 the box is at -200 + 0.25
        // * 200 = -150. The clamp stops a last step such as 1.02 from carrying it past 0.
        boxPosition_.y = engine::Lerp(kBoxHidden, 0.f, engine::Clamp01(t));
        co_await engine::NextFrame();
    }
    co_await engine::Seconds{2.f};
    // Runs the same path backwards from the t reached above; the last step falls to 0 or below and
    // clamps to kBoxHidden.
    while (t > 0.f) {
        t -= engine::Time::deltaTime;
        boxPosition_.y = engine::Lerp(kBoxHidden, 0.f, engine::Clamp01(t));
        co_await engine::NextFrame();
    }
}

void TestButton::OnGUI() {
    const float x = 10.f;
    if (engine::GUI::Button(engine::Rect{x, 110.f, 200.f, 30.f}, "Test bool Button")) boolStat.SetValue(true);
    engine::GUI::Label(engine::Rect{x, 150.f, 200.f, 25.f}, "Value: " + floatStat.ToString());
    if (engine::GUI::Button(engine::Rect{x, 180.f, 200.f, 30.f}, "Test float Button"))
        floatStat.SetValue(floatStat.Value() + 0.1f);
    engine::GUI::Label(engine::Rect{x, 220.f, 200.f, 25.f}, "Value: " + intStat.ToString());
    if (engine::GUI::Button(engine::Rect{x, 250.f, 200.f, 30.f}, "Test int Button"))
        intStat.SetValue(intStat.Value() + 1);
    if (engine::GUI::Button(engine::Rect{x, 290.f, 200.f, 30.f}, "Reset Save(requires restart/refresh)")) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Flush();
    }
    // After the buttons, so that a box coming or going leaves the buttons' places in the pass unchanged.
    if (isShowing_) {
        // The labels inside are placed relative to this area, so they move with it. At y = -200
        // the box, 100 high, lies wholly above the screen.
        engine::GUILayout::BeginArea(engine::Rect{boxPosition_.x, boxPosition_.y, 200.f, 100.f}, "box");
        engine::GUI::Label(engine::Rect{10.f, 5.f, 180.f, 25.f}, "Completed Achievement");
        engine::GUI::Label(engine::Rect{10.f, 30.f, 180.f, 25.f}, shown_.title);
        engine::GUI::Label(engine::Rect{10.f, 55.f, 180.f, 40.f}, shown_.description);
        engine::GUILayout::EndArea();
    }
}

}  // namespace game
