/*
 * Follows one interaction from the prompt to the dismissed message, once with a key and once with
 * a touch. TestSwitch listens to the static OnPlayerInteractEvent while the player is in its
 * trigger and answers through GameEventManager. A press first turns the character, then raises the
 * event, which starts the Talk routine; that routine holds the message until the next press. The
 * test checks these stages in sequence, each relying on the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameEventManager.h"
#include "game/core/LevelScene.h"
#include "game/interaction/InteractInput.h"

using game::GameEventManager;
using game::InteractionAnimation;
using game::PlayerState;

namespace {

// An interactive object following the shared pattern: while the player is inside its trigger it offers its
// prompt; on the interaction it shows one message and waits for the next press.
class TestSwitch : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("Player")) PlayerEntered();
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (other.CompareTag("Player")) PlayerLeft();
    }

    InteractionAnimation animation = InteractionAnimation::Standing;
    // Holds a backslash and an n as two characters; the label is expected to show a real line
    // break in their place.
    std::string message = "Hello\\nthere";
    // Gets one pair for each event received, so its size tells how often the event arrived.
    std::vector<std::pair<std::string, std::string>> received;
    bool finished = false;

    // The event is static and shared, so the switch subscribes only while the player is inside.
    // PlayerLeft must remove the same object and method pair.
    void PlayerEntered() {
        GameEventManager::OnPlayerInteractEvent.Add(this, &TestSwitch::OnPlayerInteract);
        GameEventManager::Ins->SetPlayerInteraction(true, animation, &gameObject());
    }
    void PlayerLeft() {
        GameEventManager::OnPlayerInteractEvent.Remove(this, &TestSwitch::OnPlayerInteract);
        GameEventManager::Ins->SetPlayerInteraction(false, animation, nullptr);
    }
    void OnPlayerInteract(const std::string& itemName, const std::string& itemTitle) {
        received.emplace_back(itemName, itemTitle);
        // Withdraws the prompt but keeps the subscription, which ends when the player leaves the
        // trigger.
        GameEventManager::Ins->SetPlayerInteraction(false, animation, nullptr);
        StartRoutine(Talk());
    }
    engine::Routine Talk() {
        GameEventManager::Ins->DisplayInteractMessage(message, false);
        co_await game::InteractInput::WaitForInteractPress();
        GameEventManager::Ins->ClearInteractMessage(false);
        // Set after the message is cleared, so a test waiting for it can check the label at once.
        finished = true;
    }
};

enum class PressKind { KeyE, Tap };

class InteractionRoad : public ::testing::TestWithParam<PressKind> {
  protected:
    void Press() {
        if (GetParam() == PressKind::KeyE) {
            s.Tap(engine::KeyCode::E);
        } else {
            // A tap needs a frame between its begin and its end; the end is handled by the
            // caller's next step.
            s.Touch(0, engine::TouchPhase::Began, {640.f, 300.f});
            s.Step();
            s.Touch(0, engine::TouchPhase::Ended, {640.f, 300.f});
        }
    }
    LevelScene s;
};

TEST_P(InteractionRoad, PromptPressTurnEventMessageAndClear) {
    s.BuildReady();
    s.player->gameObject().AddComponent<engine::SphereCollider>().radius = 0.3f;
    auto& object = s->Create("area_floor_room_switch_1");
    object.transform().SetPosition({5.f, 0.f, 0.f});
    auto& zone = object.AddComponent<engine::BoxCollider>();
    // Centred on x = 5 with a width of 3, the zone spans 3.5 to 6.5, so the player moved to x = 4
    // is inside it.
    zone.size = {3.f, 2.f, 3.f};
    zone.isTrigger = true;
    auto& sw = object.AddComponent<TestSwitch>();
    s.Step(2);
    EXPECT_FALSE(s.hub->state().canInteract);

    // The player walks into the trigger, which offers the prompt.
    s.player->transform().SetPosition({4.f, 0.f, 0.f});
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 5));

    // The press waits until the cooldown has dropped below zero.
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().interactionCoolDown < 0.f; }));
    Press();
    ASSERT_TRUE(s.StepUntil([&] { return s.player->playerState == PlayerState::Interacting; }, 5));
    EXPECT_EQ(s.player->interactionAnimation, InteractionAnimation::Standing);

    // The turn lasts 0.5 s, and the event comes after it, once.
    s.StepSeconds(0.45f);
    EXPECT_TRUE(sw.received.empty());
    s.StepSeconds(0.1f);
    ASSERT_EQ(sw.received.size(), 1u);
    EXPECT_EQ(sw.received[0], std::make_pair(std::string(), std::string()));
    // The player at x = 4 faces a switch at x = 5, so a finished turn points along +x.
    EXPECT_GT(s.player->transform().forward().x, 0.9f) << "the character turned toward the switch";

    // The message is shown and the level pauses.
    EXPECT_TRUE(s.hub->IsDisplayingMessage());
    EXPECT_EQ(s.messageLabel->text, "Hello\nthere");
    EXPECT_TRUE(s.level->isPaused);
    EXPECT_FALSE(s.controller->enabled());
    s.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);

    // The next press dismisses it and gives the game back.
    s.StepSeconds(0.2f);
    Press();
    ASSERT_TRUE(s.StepUntil([&] { return sw.finished; }, 5));
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
    EXPECT_EQ(s.messageLabel->text, "");
    EXPECT_FALSE(s.level->isPaused);
    EXPECT_TRUE(s.controller->enabled());
    s.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    // The dismissing press must not raise a second event, although the switch is still subscribed.
    EXPECT_EQ(sw.received.size(), 1u);

    // Moving far outside the zone triggers the exit, which withdraws the prompt and leaves no
    // handler on the static event for the next run.
    s.player->transform().SetPosition({-5.f, 0.f, 0.f});
    s.Step(3);
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_FALSE(GameEventManager::OnPlayerInteractEvent.HasHandlers());
}

INSTANTIATE_TEST_SUITE_P(Presses, InteractionRoad, ::testing::Values(PressKind::KeyE, PressKind::Tap));

}  // namespace
