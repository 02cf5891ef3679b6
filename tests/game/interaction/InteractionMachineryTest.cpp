/*
 * Tests the shared pieces interactive objects are put together from: condition lists, entity
 * records, facing, trigger handling, the ready protocol, waiting for a press and common actions. A
 * probe component connects them as an interactive object would, passing its physics callbacks to
 * InteractionTrigger, which subscribes the press handler and updates the prompt on the hub. Most
 * tests use a fixture with a level and its stores, while those about absent managers start from a
 * bare world. The game events are static and outlive a world, so leftover handlers would upset the
 * handler counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/AchievementsManager.h"
#include "game/core/AlertInfo.h"
#include "game/core/ConditionSet.h"
#include "game/core/GameStart.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractionScene.h"
#include "game/interaction/InteractionTrigger.h"
#include "game/player/FlashlightBehavior.h"
#include "game/util/GlobalDataPreferences.h"

using game::ConditionSet;
using game::GameEventManager;
using game::InteractionAnimation;
using game::InteractionTrigger;

namespace {

// An object following the shared pattern, with a trigger of either form and a counted ready handler.
class PatternProbe : public engine::Component, public ConditionSet {
  public:
    // The plain form subscribes to key presses only. One test replaces it with the form that also
    // accepts items.
    InteractionTrigger trigger{InteractionTrigger::Form::Plain};
    game::InteractionReady ready;
    engine::Ref<engine::Transform> interactionTarget;
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    int readyRuns = 0;
    int presses = 0;
    // The flashlight routine receives this by reference and changes it while running, so it has to
    // live as long as the routine does.
    bool isBusy = false;
    bool waited = false;

    void OnDataReady() {
        // Takes the same handler the protocol was started with. Once it has run, the probe must no
        // longer be waiting or subscribed to OnReady.
        ready.Finish(*this, &PatternProbe::OnDataReady);
        ++readyRuns;
    }
    void OnPlayerInteract(const std::string&, const std::string&) { ++presses; }
    void OnTriggerEnter(engine::Collider& c) override {
        if (InteractionTrigger::IsPlayer(c))
            trigger.Enter(*this, &PatternProbe::OnPlayerInteract, interactionAnimation, &transform());
    }
    // Facing is worked out again on each stay callback, so the prompt can come and go while the
    // player turns inside the trigger. An unset probe transform counts as not facing.
    void OnTriggerStay(engine::Collider& c) override {
        if (InteractionTrigger::IsPlayer(c))
            trigger.Stay(*this, &PatternProbe::OnPlayerInteract,
                         InteractionTrigger::IsPlayerFacing(probe.get(), &transform()), false,
                         interactionAnimation, &transform());
    }
    void OnTriggerExit(engine::Collider& c) override {
        if (InteractionTrigger::IsPlayer(c)) Leave();
    }
    // A component disabled with the player inside cannot count on an exit callback, so it
    // withdraws here. This also runs when the player never entered, and Exit must then change
    // nothing.
    void OnDisable() override { Leave(); }
    // Exit is given the same handler as Enter, since that is the subscription it has to remove.
    void Leave() { trigger.Exit(*this, &PatternProbe::OnPlayerInteract, interactionAnimation, &transform()); }

    engine::Routine Wait() {
        co_await game::InteractInput::WaitForInteractPress();
        // Reached only when the wait has ended, so the tests read this flag as "the press was
        // seen".
        waited = true;
    }

    engine::Ref<engine::Transform> probe;
};
// Registers the probe together with the condition fields, which lets a test look up their names in
// the registry.
REGISTER_COMPONENT_AT_STARTUP(PatternProbe, .With(ConditionSet::Fields<PatternProbe>));

// Receives "AlertMe".
class AlertReceiver : public engine::Component {
  public:
    std::vector<game::AlertInfo> alerts;
    void AlertMe(game::AlertInfo info) { alerts.push_back(info); }
};
// Alerts are delivered by message name, so the string here has to match the one the sender uses.
REGISTER_COMPONENT_AT_STARTUP(AlertReceiver, .Message("AlertMe", &AlertReceiver::AlertMe));

class Machinery : public ::testing::Test {
  protected:
    void SetUp() override { s.BuildWithStores(); }
    // The probe gets no collider. A test either adds a trigger zone itself or calls the trigger's
    // methods directly.
    PatternProbe& MakeProbe(const std::string& name = "area_floor_room_probe_1") {
        auto& o = s->Create(name);
        auto& p = o.AddComponent<PatternProbe>();
        p.probe = s.probe;
        return p;
    }
    InteractionScene s;
};

// ---- Conditions ----

struct ListCase {
    const char* what;
    // A pointer to member selects the list a case fills, so one loop can cover all eight name
    // lists.
    std::vector<std::string> ConditionSet::*list;
    std::vector<std::string> names;
    bool passes;
};

TEST_F(Machinery, EachConditionListTestsItsStoreAndTreatsMissingNamesAsTheTableSays) {
    // One record of each kind per store, so the cases can tell a name with the wrong state from a
    // name without a record. A missing name fails the lists that demand something and passes the
    // lists that rule something out.
    s.entities->AddEntityToList({0, "solved", "", "", true, 0});
    s.entities->AddEntityToList({0, "unsolved", "", "", false, 0});
    s.spawners->AddSpawnToList({0, "cleared", false, 1, {}, {}});
    // The flag after the name tells an open spawner from a cleared one: true here, false in the
    // record above.
    s.spawners->AddSpawnToList({0, "open", true, 1, {}, {}});
    ASSERT_TRUE(s.items->AddItemToInventory(*s.items->CreateItemByName("Floppy Disk", 1)));
    ASSERT_TRUE(s.items->AddItemToInventory(*s.items->CreateItemByName("Office Key", 1)));
    // The item stays known but has nothing left, and the conditions treat that like an item never
    // taken.
    s.items->RemoveInventoryItemQuantity("Office Key", 1);  // left at quantity 0

    const std::vector<ListCase> cases = {
        {"solved entity", &ConditionSet::entitiesSolved, {"solved"}, true},
        {"unsolved entity", &ConditionSet::entitiesSolved, {"solved", "unsolved"}, false},
        {"entity without record", &ConditionSet::entitiesSolved, {"nobody"}, false},
        {"not solved: unsolved", &ConditionSet::entitiesNotSolved, {"unsolved"}, true},
        {"not solved: without record", &ConditionSet::entitiesNotSolved, {"nobody"}, true},
        {"not solved: solved", &ConditionSet::entitiesNotSolved, {"unsolved", "solved"}, false},
        {"item left", &ConditionSet::itemsInInventory, {"Floppy Disk"}, true},
        {"item at quantity 0", &ConditionSet::itemsInInventory, {"Office Key"}, false},
        {"item never taken", &ConditionSet::itemsInInventory, {"Magnum"}, false},
        {"not in: quantity 0", &ConditionSet::itemsNotInInventory, {"Office Key"}, true},
        {"not in: never taken", &ConditionSet::itemsNotInInventory, {"Magnum"}, true},
        {"not in: left", &ConditionSet::itemsNotInInventory, {"Floppy Disk"}, false},
        {"cleared", &ConditionSet::spawnersCleared, {"cleared"}, true},
        {"cleared: still open", &ConditionSet::spawnersCleared, {"open"}, false},
        {"cleared: without record", &ConditionSet::spawnersCleared, {"nowhere"}, false},
        {"not cleared: open", &ConditionSet::spawnersNotCleared, {"open"}, true},
        {"not cleared: without record", &ConditionSet::spawnersNotCleared, {"nowhere"}, true},
        {"not cleared: cleared", &ConditionSet::spawnersNotCleared, {"cleared"}, false},
        {"other cleared", &ConditionSet::otherSpawnersCleared, {"cleared"}, true},
        {"other cleared: without record", &ConditionSet::otherSpawnersCleared, {"nowhere"}, false},
        {"other not cleared: without record", &ConditionSet::otherSpawnersNotCleared, {"nowhere"}, true},
        {"other not cleared: cleared", &ConditionSet::otherSpawnersNotCleared, {"cleared"}, false},
    };
    for (const auto& c : cases) {
        // In a new set the other lists are empty and the default difficulties pass, so the result
        // depends on the one list filled here.
        ConditionSet set;
        set.*c.list = c.names;
        EXPECT_EQ(set.CheckConditions(), c.passes) << c.what;
        // NameListsPass leaves out the difficulty. It agrees with CheckConditions here because the
        // default difficulty list passes.
        EXPECT_EQ(set.NameListsPass(), c.passes) << c.what;
    }
    EXPECT_TRUE(ConditionSet{}.CheckConditions()) << "empty name lists pass";
}

TEST_F(Machinery, TheDifficultyListPassesOnAnyEntryOneOrTheGamesDifficultyAndFailsWhenEmpty) {
    s.data->gameDifficulty = 3;
    // With the game at difficulty 3, {4} fails, {4, 3} passes through its 3 and {2, 5, 1} passes
    // through its 1. The empty list has no entry that could match and fails.
    const std::vector<std::pair<std::vector<int>, bool>> cases = {
        {{}, false}, {{1}, true}, {{4}, false}, {{4, 3}, true}, {{2, 5, 1}, true}, {{3}, true}};
    for (const auto& [list, passes] : cases) {
        ConditionSet set;
        set.difficulties = list;
        EXPECT_EQ(set.DifficultyPasses(), passes) << ::testing::PrintToString(list);
        EXPECT_EQ(set.CheckConditions(), passes) << ::testing::PrintToString(list);
    }
    ConditionSet failingName;
    failingName.entitiesSolved = {"nobody"};
    EXPECT_TRUE(failingName.DifficultyPasses());
    EXPECT_FALSE(failingName.CheckConditions()) << "a passing difficulty does not end the test";
    ConditionSet noDifficulty;
    // The list must be cleared explicitly, because a default set holds a difficulty that passes.
    noDifficulty.difficulties.clear();
    EXPECT_FALSE(noDifficulty.CheckConditions()) << "the other lists passing does not save an empty one";
}

TEST_F(Machinery, TheConditionFieldsKeepTheirNamesOnTheComponent) {
    const auto* type = engine::Registry::Find("PatternProbe");
    ASSERT_TRUE(type);
    std::vector<std::string> names;
    for (const auto& f : type->fields.fields())
        names.push_back(f.name);
    // Level files use these names as keys, so a renamed field would no longer be filled from
    // existing files. The comparison fixes their order as well.
    EXPECT_EQ(names, (std::vector<std::string>{"difficulties", "entitiesSolved", "entitiesNotSolved",
                                               "itemsInInventory", "itemsNotInInventory", "spawnersCleared",
                                               "spawnersNotCleared", "otherSpawnersCleared",
                                               "otherSpawnersNotCleared"}));
}

// ---- Entity state ----

TEST_F(Machinery, EntityStateIsCreatedOnceAndChangesReachTheStore) {
    auto record = game::EntityStateHelper::GetOrCreateEntityState("area_floor_room_box_1");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "area_floor_room_box_1");
    EXPECT_FALSE(record->solved);
    // The second call returns the same record instead of adding another, so the list still holds
    // one entry.
    EXPECT_EQ(game::EntityStateHelper::GetOrCreateEntityState("area_floor_room_box_1"), record);
    EXPECT_EQ(s.entities->entityList.size(), 1u);

    game::EntityStateHelper::SetSolved("area_floor_room_box_1", true);
    game::EntityStateHelper::SetState("area_floor_room_box_1", 2);
    EXPECT_TRUE(record->solved) << "the record handed out is the stored one";
    EXPECT_EQ(record->state, 2);
    EXPECT_TRUE(game::EntityStateHelper::IsSolved("area_floor_room_box_1"));

    // Only GetOrCreateEntityState adds records. The setters look a name up and do nothing when it
    // is absent.
    game::EntityStateHelper::SetSolved("nobody", true);
    game::EntityStateHelper::SetState("nobody", 1);
    EXPECT_FALSE(s.entities->GetEntityByName("nobody")) << "a missing name changes nothing";
}

// ---- Facing ----

TEST_F(Machinery, FacingIsStrictlyBelowNinetyDegreesInThreeDimensions) {
    auto& target = s->Create("target").transform();
    // The values around 90 pin down the limit: 89.9 still counts as facing, 90 no longer does.
    const std::vector<std::pair<float, bool>> cases = {{0.f, true},   {45.f, true},   {89.9f, true},
                                                       {90.f, false}, {90.1f, false}, {180.f, false}};
    for (const auto& [degrees, facing] : cases) {
        const float r = degrees * 3.14159265358979f / 180.f;
        // Puts the target on a circle of radius 5 around the origin, with 0 degrees straight ahead
        // on z. At 45 degrees it stands at about (3.54, 0, 3.54).
        target.SetPosition({5.f * std::sin(r), 0.f, 5.f * std::cos(r)});
        EXPECT_EQ(InteractionTrigger::IsPlayerFacing(s.probe, &target), facing) << degrees;
        // The same angle again, now tilted upward. Height counts too, so a test on the horizontal
        // direction alone would fail here.
        target.SetPosition({0.f, 5.f * std::sin(r), 5.f * std::cos(r)});
        EXPECT_EQ(InteractionTrigger::IsPlayerFacing(s.probe, &target), facing) << degrees << " upward";
    }
    // The direction runs from the probe to the target, wherever the probe stands.
    s.PlacePlayer({0.f, 0.f, 10.f});
    // The target at z = 5 lies behind a probe at z = 10 and the one at z = 15 lies ahead of it.
    // Measured from the world's origin, both would seem to be in front.
    target.SetPosition({0.f, 0.f, 5.f});
    EXPECT_FALSE(InteractionTrigger::IsPlayerFacing(s.probe, &target));
    target.SetPosition({0.f, 0.f, 15.f});
    EXPECT_TRUE(InteractionTrigger::IsPlayerFacing(s.probe, &target));
    EXPECT_FALSE(InteractionTrigger::IsPlayerFacing(nullptr, &target));
    EXPECT_EQ(InteractionTrigger::FindPlayerInteractionTransform(s.world()).get(), s.probe);
}

// ---- Trigger protocol ----

TEST_F(Machinery, TheTriggerSubscribesWhileThePlayerIsInsideAndOffersThePromptWhileFacing) {
    auto& p = MakeProbe();
    p.transform().SetPosition({0.f, 0.f, 10.f});
    auto& zone = p.gameObject().AddComponent<engine::BoxCollider>();
    // Centred on z = 10 with a depth of 3, the zone reaches from 8.5 to 11.5. The player at z = 9
    // is inside, at z = -10 well outside.
    zone.size = {3.f, 2.f, 3.f};
    zone.isTrigger = true;
    s.PlacePlayer({0.f, 0.f, -10.f});
    s.Step(3);
    EXPECT_EQ(GameEventManager::OnPlayerInteractEvent.HandlerCount(), 0u);

    s.PlacePlayer({0.f, 0.f, 9.f});
    // The trigger callbacks arrive while the world is stepped, so the entry is awaited for a few
    // steps.
    ASSERT_TRUE(s.StepUntil([&] { return p.trigger.playerInside(); }, 5));
    EXPECT_EQ(GameEventManager::OnPlayerInteractEvent.HandlerCount(), 1u);
    EXPECT_EQ(game::DynamicHudItem::OnPlayerInteractEvent.HandlerCount(), 0u)
        << "the plain form takes no items";
    s.Step(2);
    EXPECT_TRUE(s.hub->state().canInteract);
    EXPECT_EQ(s.hub->state().interactionTarget.get(), &p.gameObject());

    // Turned away inside the trigger: the prompt goes, the handler stays.
    s.player->transform().SetRotation(engine::AngleAxis(180.f, {0.f, 1.f, 0.f}));
    // Only the facing changes here. Dropping the handler as well would lose the subscription,
    // because turning back raises no new enter callback.
    s.Step(3);
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_EQ(GameEventManager::OnPlayerInteractEvent.HandlerCount(), 1u);
    s.player->transform().SetRotation(engine::Identity());
    s.Step(3);
    EXPECT_TRUE(s.hub->state().canInteract);

    s.PlacePlayer({0.f, 0.f, -10.f});
    ASSERT_TRUE(s.StepUntil([&] { return !p.trigger.playerInside(); }, 5));
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_EQ(GameEventManager::OnPlayerInteractEvent.HandlerCount(), 0u);
}

TEST_F(Machinery, DisablingInsideWithdrawsAndDisablingOutsideLeavesAnotherPromptAlone) {
    auto& p = MakeProbe();
    InteractionTrigger items{InteractionTrigger::Form::AcceptsItems};
    // The trigger is exchanged before any entry, and its methods are then called directly, so no
    // physics is involved in this test.
    p.trigger = items;
    p.trigger.Enter(p, &PatternProbe::OnPlayerInteract, InteractionAnimation::Standing, &p.transform());
    EXPECT_EQ(game::DynamicHudItem::OnPlayerInteractEvent.HandlerCount(), 1u);
    EXPECT_TRUE(s.hub->state().canInteract);
    EXPECT_FALSE(s.hub->state().canUseItem) << "items become usable only while facing";
    // The first true says that the player is facing the object, the second that items may be used
    // on it.
    p.trigger.Stay(p, &PatternProbe::OnPlayerInteract, true, true, InteractionAnimation::Standing,
                   &p.transform());
    EXPECT_TRUE(s.hub->state().canUseItem);
    // Disabling runs OnDisable, which has to undo both subscriptions and both offers on the hub.
    p.SetEnabled(false);
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_FALSE(s.hub->state().canUseItem);
    EXPECT_EQ(GameEventManager::OnPlayerInteractEvent.HandlerCount(), 0u);
    EXPECT_EQ(game::DynamicHudItem::OnPlayerInteractEvent.HandlerCount(), 0u);

    auto& other = s->Create("other");
    // The prompt now belongs to another object. The idle probe's OnDisable also calls Exit, which
    // would remove this prompt if it did not check that its own player had entered.
    s.hub->SetPlayerInteraction(true, InteractionAnimation::Standing, &other);
    auto& idle = MakeProbe("area_floor_room_probe_2");
    idle.SetEnabled(false);
    EXPECT_TRUE(s.hub->state().canInteract) << "a trigger the player never entered withdraws nothing";
}

// ---- Ready protocol ----

TEST(MachineryReady, TheReadyHandlerRunsOnceHoweverOftenTheProtocolStartsWhileWaiting) {
    GameTestWorld tw;
    // The events are static, so handlers left by an earlier test are cleared before any are
    // counted.
    LevelScene::ClearEvents();
    StartGame(tw);  // the data manager, without an event hub yet
    auto& p = tw->Create("area_floor_room_probe_1").AddComponent<PatternProbe>();
    p.ready.OnEventManager(p, &PatternProbe::OnDataReady);
    // Starting again while waiting must not subscribe twice, or one raise would run the handler
    // two times.
    p.ready.OnEventManager(p, &PatternProbe::OnDataReady);
    EXPECT_TRUE(p.ready.waiting());
    EXPECT_EQ(GameEventManager::OnReady.HandlerCount(), 1u);
    GameEventManager::OnReady.Raise();
    EXPECT_EQ(p.readyRuns, 1);
    EXPECT_FALSE(p.ready.waiting());
    EXPECT_EQ(GameEventManager::OnReady.HandlerCount(), 0u);

    // With the manager ready the handler runs at once.
    p.ready.OnDataManager(p, &PatternProbe::OnDataReady);
    // The earlier run does not block a new start: the count goes from 1 to 2 without an event
    // being raised.
    EXPECT_EQ(p.readyRuns, 2);
    // Leaves the static events empty for the tests that follow.
    LevelScene::ClearEvents();
}

TEST(MachineryWithoutData, TheReadyProtocolSwitchesTheObjectOffWithoutADataManager) {
    GameTestWorld tw;
    // No game is started here, so there is no data manager. The object is switched off rather than
    // left waiting for one.
    auto& p = tw->Create("lonely").AddComponent<PatternProbe>();
    p.ready.OnDataManager(p, &PatternProbe::OnDataReady);
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_EQ(p.readyRuns, 0);
    EXPECT_FALSE(p.ready.waiting());
}

// ---- Waiting for a press ----

enum class PressKind { KeyE, Tap };

// Runs its test once with the E key and once with a touch on the screen, which must follow the
// same timing rule.
class PressWait : public Machinery, public ::testing::WithParamInterface<PressKind> {
  protected:
    // A press whose release (the moment it counts) comes `afterSeconds` after the wait began.
    void PressAfter(PatternProbe& p, float afterSeconds) {
        // The wait starts before any stepping, so the time until the press is measured from here.
        p.StartRoutine(p.Wait());
        if (GetParam() == PressKind::KeyE) {
            // Stops one frame short, because the last step of this function delivers the key press
            // and completes the requested time.
            s.StepSeconds(afterSeconds - s.frameTime());
            s.Tap(engine::KeyCode::E);
        } else {
            // Two frames pass between the start and the end of the touch, and the final step
            // delivers the end. Taking three frames off first puts the release at the requested
            // time.
            s.StepSeconds(afterSeconds - 3 * s.frameTime());
            s.Touch(0, engine::TouchPhase::Began, {640.f, 300.f});
            s.Step(2);
            s.Touch(0, engine::TouchPhase::Ended, {640.f, 300.f});
        }
        s.Step();
    }
};

TEST_P(PressWait, APressInTheFirstMomentIsNotSeenOneAfterItIs) {
    auto& early = MakeProbe();
    PressAfter(early, 0.1f);
    // A few more frames show that the early press was dropped and not merely kept for later.
    s.Step(5);
    EXPECT_FALSE(early.waited) << "released 0.1 s after the wait began";

    auto& late = MakeProbe("area_floor_room_probe_2");
    // With 0.1 s ignored and 0.2 s accepted, the initial pause must end between the two. The first
    // probe may still be waiting and see this press too, but its flag has already been checked.
    PressAfter(late, 0.2f);
    EXPECT_TRUE(late.waited) << "released 0.2 s after the wait began";
}

INSTANTIATE_TEST_SUITE_P(Presses, PressWait, ::testing::Values(PressKind::KeyE, PressKind::Tap));

TEST_F(Machinery, AKeyHeldThroughTheDelayDoesNotEndTheWaitUntilPressedAgain) {
    auto& p = MakeProbe();
    // Held down rather than tapped, so the key is already down when the wait begins.
    s.Press(engine::KeyCode::E);
    s.Step();
    p.StartRoutine(p.Wait());
    // Well past the initial pause, since a press after 0.2 s is accepted. A wait that looked at
    // the held state of the key would end here.
    s.StepSeconds(0.4f);
    EXPECT_FALSE(p.waited);
    s.Release(engine::KeyCode::E);
    s.Step(2);
    EXPECT_FALSE(p.waited);
    // The new press ends the wait as soon as the key goes down, without a release.
    s.Press(engine::KeyCode::E);
    s.Step();
    EXPECT_TRUE(p.waited);
}

TEST(MachineryWithoutHub, WithoutAnEventHubAnyKeyEndsTheWaitAtOnce) {
    GameTestWorld tw;
    auto& p = tw->Create("lonely").AddComponent<PatternProbe>();
    // Space is not the interact key, which shows that without a hub other keys count as well.
    tw.Tap(engine::KeyCode::Space);
    tw.Step();
    p.StartRoutine(p.Wait());
    EXPECT_TRUE(p.waited) << "a key that went down in the starting frame counts, with no delay";

    // Moves on to a frame in which no key goes down, so the second probe really has to wait.
    tw.Step();
    auto& q = tw->Create("second").AddComponent<PatternProbe>();
    q.StartRoutine(q.Wait());
    tw.Step(3);
    EXPECT_FALSE(q.waited);
    tw.Tap(engine::KeyCode::A);
    tw.Step();
    EXPECT_TRUE(q.waited);
}

// ---- Shared actions ----

TEST_F(Machinery, HighlightOffClearsTheShineOnEveryMaterialOfEveryRenderer) {
    auto& o = s->Create("box");
    auto& r = o.AddComponent<engine::MeshRenderer>();
    // The empty slot in the middle checks that the loop skips it and still reaches the last
    // material.
    r.sharedMaterials = {std::make_shared<engine::Material>(), nullptr, std::make_shared<engine::Material>()};
    for (auto& m : r.materials())
        if (m) m->SetInt("_GoldenShineMode", 1);
    // The list holds a null renderer too, as a level may leave an entry unset.
    game::InteractionActions::HighlightOff({&r, nullptr});
    for (auto& m : r.materials()) {
        if (m) {
            EXPECT_EQ(m->GetInt("_GoldenShineMode"), 0);
        }
    }
}

TEST_F(Machinery, AlertsReachEveryListedObjectWithTheSendersPositionAndAHugeRadius) {
    auto& a = s->Create("spawner_a").AddComponent<AlertReceiver>();
    auto& plain = s->Create("no_receiver");
    // Neither the object without a receiver nor the null entry may stop the call, and the listed
    // receiver gets exactly one alert.
    game::InteractionActions::AlertObjects({&a.transform(), &plain.transform(), nullptr}, {1.f, 2.f, 3.f});
    ASSERT_EQ(a.alerts.size(), 1u);
    EXPECT_EQ(a.alerts[0].position, engine::Vec3(1.f, 2.f, 3.f));
    // With a radius this large, the distance between sender and receiver does not limit the alert
    // in practice.
    EXPECT_FLOAT_EQ(a.alerts[0].radius, 100000.f);
}

TEST_F(Machinery, ANoteNeedsATitleInTheCurrentLanguage) {
    auto& o = s->Create("area_floor_room_note_1");
    game::InteractionNoteData empty;
    // A description alone is not enough: without a title nothing is stored.
    empty.noteDescriptionLocalized = game::LocalizedTextObject("no title");
    game::InteractionActions::AddNote(o, empty);
    EXPECT_TRUE(s.notes->noteList.empty());
    game::InteractionNoteData note;
    note.noteTitleLocalized = game::LocalizedTextObject("Diary");
    note.noteDescriptionLocalized = game::LocalizedTextObject("Day one.");
    game::InteractionActions::AddNote(o, note);
    ASSERT_EQ(s.notes->noteList.size(), 1u);
    // The note takes its name from the object it was found on, so the title can change with the
    // language.
    EXPECT_EQ(s.notes->noteList.front()->name, "area_floor_room_note_1");
    EXPECT_EQ(s.notes->noteList.front()->title, "Diary");
}

TEST_F(Machinery, AudioSourcesArePreparedAndFollowTheTimeScaleWhilePlaying) {
    auto& src = s->Create("speaker").AddComponent<engine::AudioSource>();
    bool low = false, high = false;
    // Repeated so that both ends of the range turn up. If the eight values are equally likely, the
    // chance of missing a given end is (7/8)^400, about 6e-24.
    for (int i = 0; i < 400; ++i) {
        game::InteractionActions::PrepareAudioSource(src);
        ASSERT_GE(src.priority, 8);
        ASSERT_LE(src.priority, 15);
        low |= src.priority == 8;
        high |= src.priority == 15;
    }
    EXPECT_TRUE(low && high);
    EXPECT_FALSE(src.playOnAwake);

    engine::Time::SetTimeScale(0.5f);
    game::InteractionActions::PitchFollowsTimeScale(src);
    EXPECT_FLOAT_EQ(src.pitch, 1.f) << "a silent source keeps its pitch";
    src.clip = engine::AudioClip::OfLength("hum", 5.f);
    src.Play();
    game::InteractionActions::PitchFollowsTimeScale(src);
    EXPECT_FLOAT_EQ(src.pitch, 0.5f);
    // The time scale is global, so it is put back for the tests that run afterwards.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(Machinery, OneShotsNeedASourceAndAClipAndRankingCountersStartAtOne) {
    auto& speaker = s->Create("speaker");
    auto& src = speaker.AddComponent<engine::AudioSource>();
    game::InteractionActions::PlayOnce(speaker, nullptr);
    EXPECT_FALSE(src.isPlaying());
    // The object has no audio source, and the call must simply do nothing.
    game::InteractionActions::PlayOnce(s->Create("mute"), engine::AudioClip::OfLength("beep", 1.f));
    game::InteractionActions::PlayOnce(speaker, engine::AudioClip::OfLength("beep", 1.f));
    EXPECT_TRUE(src.isPlaying());

    game::InteractionActions::CountForRanking("gamerankingsystemtest");
    // A counter that was not there before counts as 0, so the first call leaves it at 1.
    EXPECT_EQ(s.data->GetInt("gamerankingsystemtest"), 1);
    game::InteractionActions::CountForRanking("gamerankingsystemtest");
    EXPECT_EQ(s.data->GetInt("gamerankingsystemtest"), 2);
}

TEST_F(Machinery, WithoutAFlashlightInTheLevelNothingIsRefusedForTheDark) {
    EXPECT_FALSE(game::InteractionActions::FlashlightNeeded(true));
    auto& light = s->Create("flashlight").AddComponent<game::FlashlightBehavior>();
    // The flashlight registers itself as the current instance only once the world is stepped.
    s.Step();
    ASSERT_EQ(game::FlashlightBehavior::Ins.get(), &light);
    // Compared with the light's own state, so the check holds whether a new flashlight starts on
    // or off.
    EXPECT_EQ(game::InteractionActions::FlashlightNeeded(true), !light.IsOn());
    EXPECT_FALSE(game::InteractionActions::FlashlightNeeded(false));
}

TEST_F(Machinery, TheFlashlightRoutineKeepsTheObjectBusyUntilTheDarknessMessageIsDismissed) {
    auto& p = MakeProbe();
    p.StartRoutine(game::InteractionActions::FlashlightNeededRoutine(p, p.isBusy));
    // The flag is set as soon as the routine starts, before any step, which leaves no frame in
    // which the object could be used again.
    EXPECT_TRUE(p.isBusy);
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->IsDisplayingMessage(); }, 10));
    EXPECT_FALSE(s.messageLabel->text.empty());
    // Passes the initial pause during which presses are ignored. Time alone must not release the
    // object.
    s.StepSeconds(0.5f);
    EXPECT_TRUE(p.isBusy);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !p.isBusy; }, 10));
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
}

// ---- Achievements ----

TEST_F(Machinery, AchievementsCountEachStepOnceAndCompleteAtTheirAmount) {
    auto& manager = s->Create("Achievements").AddComponent<game::AchievementsManager>();
    manager.achievements = {{"collect_three", 3, 1}, {"one_shot", 1, 1}};
    // Both entries belong to one achievement but are steps 1 and 2, so they bring its count to 2
    // of 3.
    game::InteractionActions::UpdateAchievements({{"collect_three", 3, 1}, {"collect_three", 3, 2}}, {});
    EXPECT_EQ(s.data->GetInt("collect_three"), 2);
    manager.UpdateAchievement("collect_three", 2);
    EXPECT_EQ(s.data->GetInt("collect_three"), 2) << "a step counts once";
    // The global preference is written only on completion, so its absence means that the
    // achievement is still open.
    EXPECT_FALSE(game::GlobalDataPreferences::HasKey("collect_three"));
    // The number identifies a step and is not an amount: step 7 is new and adds one, taking the
    // count from 2 to 3.
    manager.UpdateAchievement("collect_three", 7);
    EXPECT_EQ(s.data->GetInt("collect_three"), 3);
    EXPECT_TRUE(game::GlobalDataPreferences::GetBool("collect_three"));
    EXPECT_TRUE(s.HasLog("Achievement: collect_three completed!"));
    manager.UpdateAchievement("collect_three", 8);
    EXPECT_EQ(s.data->GetInt("collect_three"), 3) << "a completed achievement is left alone";

    // The second list marks challenges as failed. The count is stored as 0, and a later valid step
    // no longer raises it.
    game::InteractionActions::UpdateAchievements({}, {{"one_shot", 1, 1}});
    EXPECT_EQ(s.data->GetInt("one_shot"), 0);
    manager.UpdateAchievement("one_shot", 1);
    EXPECT_EQ(s.data->GetInt("one_shot"), 0) << "a failed challenge counts nothing";
    EXPECT_FALSE(game::GlobalDataPreferences::HasKey("one_shot"));

    manager.UpdateAchievement("", 1);
    EXPECT_TRUE(s.HasLog("Achievement is null"));
    manager.UpdateAchievement("nope", 1);
    EXPECT_TRUE(s.HasLog("doesn't exist in the AchievementsManager"));
    // An unknown name is only logged. It must not leave a counter behind in the stored data.
    EXPECT_FALSE(s.data->HasKey("nope"));
}

}  // namespace
