/*
 * Drives an interactive entity through its whole course: the look, item use, the solve, a revealed
 * item and the solved messages, and then the same entity loaded already solved. Make configures an
 * entity, waits until it is ready and walks the player in; Press and Use then call
 * OnPlayerInteract, and Dismiss takes down the message on screen. The stage is 0 while a look is
 * still due, 1 when the next step can solve and 2 once solved. Progress is kept in the scene's
 * stores, so calling MarkSolved before Make stands for a saved game. Each usable item has its own
 * record, named after the entity plus its index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/UIWidget.h"
#include "game/core/VideoCut.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveEntity.h"
#include "game/interaction/ItemObject.h"
#include "game/interaction/SpawnItem.h"
#include "game/rendering/AnimatedSounds.h"

using game::InteractiveEntity;
using game::InteractiveEntityItem;
using game::LocalizedTextObject;

namespace {

// A cut that ends when the test says so.
class TestCut : public game::VideoCut {
  public:
    // Sets the inherited flag that isMovieFinished() reports, so a test decides the frame on which
    // the entity's wait ends and no video has to run.
    void Finish() { movieFinished_ = true; }
};
REGISTER_COMPONENT_AT_STARTUP(TestCut, );

// Database ids as GiveItem takes them; the entries and the quantity checks refer to the same items
// by name.
constexpr int kEntityOfficeKey = 18;
constexpr int kBasementKey = 17;
constexpr int kPainkillers = 13;

// Only the name is set, so the entry keeps its two default success messages, "Using the
// [339966]item[-]..." and "It works!". Tests that use such an entry therefore dismiss twice.
InteractiveEntityItem Needs(const std::string& itemName) {
    InteractiveEntityItem item;
    item.itemDatabaseName = itemName;
    return item;
}

class InteractiveEntityTest : public ::testing::Test {
  protected:
    // An entity in front of the player; `configure` sets it up before its first frame.
    template <class F>
    InteractiveEntity& Make(F configure, const std::string& name = "hall_floor1_room1_cabinet_1") {
        auto& object = s.CreateInFront(name);
        auto& entity = object.AddComponent<InteractiveEntity>();
        // Lighting is left out of these tests; otherwise a press could be answered by the missing
        // flashlight and not by the step under test.
        entity.needsFlashlight = false;
        configure(entity);
        // A fatal assertion needs a function returning void, so this one only records the failure
        // and the test runs on.
        EXPECT_TRUE(s.StepUntil([&] { return entity.isReady; }, 10));
        // The player enters the trigger after start-up, so the prompt is decided with the restored
        // state already in place.
        s.WalkIn();
        return entity;
    }
    InteractiveEntity& Make() {
        return Make([](InteractiveEntity&) {});
    }
    // An empty item name marks a plain press. The three frames let the started sequence reach its
    // first message or its end.
    void Press(InteractiveEntity& e) {
        e.OnPlayerInteract("", "");
        s.Step(3);
    }
    // The second argument is the title that the error message quotes, so "Office Key" appears
    // there as "Office Key title".
    void Use(InteractiveEntity& e, const std::string& item) {
        e.OnPlayerInteract(item, item + " title");
        s.Step(3);
    }

    EntityScene s;
};

TEST_F(InteractiveEntityTest, WithoutMessagesOrItemsTheFirstPressSolves) {
    auto& e = Make();
    // With no description, clue or items there is no look to show, so the entity starts one stage
    // further on.
    EXPECT_EQ(e.stage, 1);
    EXPECT_FALSE(s.Solved(e.entityName));
    Press(e);
    EXPECT_TRUE(e.isSolved);
    EXPECT_EQ(e.stage, 2);
    EXPECT_TRUE(s.Solved("hall_floor1_room1_cabinet_1")) << "the record is made and marked at the solve";
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(e.isBusy);
}

// The look shows the description; without waitBetweenSteps it goes straight on to the solve.
class InteractiveEntityLook : public InteractiveEntityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InteractiveEntityLook, DescriptionThenSolve) {
    const bool waitBetweenSteps = GetParam();
    auto& e = Make([&](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("An old cabinet.")};
        e.waitBetweenSteps = waitBetweenSteps;
    });
    EXPECT_EQ(e.stage, 0);
    Press(e);
    EXPECT_EQ(s.Message(), "An old cabinet.");
    EXPECT_TRUE(e.isBusy);
    s.Dismiss();
    s.Step(3);
    // Without the wait, dismissing the description runs on into the solve; with it, the sequence
    // stops at stage 1 and needs another press.
    EXPECT_EQ(e.isSolved, !waitBetweenSteps);
    EXPECT_FALSE(s.Showing());
    if (waitBetweenSteps) {
        EXPECT_EQ(e.stage, 1);
        EXPECT_FALSE(e.isBusy);
        Press(e);
        EXPECT_TRUE(e.isSolved);
    }
    EXPECT_EQ(e.stage, 2);
    EXPECT_TRUE(s.Solved(e.entityName));
}

INSTANTIATE_TEST_SUITE_P(WaitBetweenSteps, InteractiveEntityLook, ::testing::Bool());

TEST_F(InteractiveEntityTest, TwoItemsTheFirstKeepsTheLookTheSecondSolves) {
    s.GiveItem(kEntityOfficeKey, 1);
    s.GiveItem(kBasementKey, 1);
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("Two locks.")};
        // The position in this list decides the record name: the Office Key is tracked by the
        // record ending in _0 and the Basement Key by the one ending in _1.
        e.usableItems = {Needs("Office Key"), Needs("Basement Key")};
    });
    ASSERT_EQ(e.stage, 0);

    Use(e, "Office Key");
    EXPECT_EQ(s.Message(), "Using the [339966]item[-]...");
    s.Dismiss();
    EXPECT_EQ(s.Message(), "It works!");
    s.Dismiss();
    s.Step(2);
    // One of two entries is filled, so the entity is unsolved and its look is kept, even though
    // the key is already spent and recorded.
    EXPECT_FALSE(e.isSolved);
    EXPECT_EQ(e.stage, 0);
    EXPECT_FALSE(s.Showing());
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 0);
    EXPECT_TRUE(s.Solved("hall_floor1_room1_cabinet_1_0"));
    EXPECT_FALSE(s.Solved("hall_floor1_room1_cabinet_1_1"));

    // A press repeats the look and leaves it unsolved.
    Press(e);
    EXPECT_EQ(s.Message(), "Two locks.");
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(e.isSolved);
    EXPECT_EQ(e.stage, 0);

    Use(e, "Basement Key");
    // Two dismissals for the entry's two default messages; the solve follows the second.
    s.Dismiss();
    s.Dismiss();
    s.Step(3);
    EXPECT_TRUE(e.isSolved);
    EXPECT_TRUE(s.Solved("hall_floor1_room1_cabinet_1"));
    EXPECT_FALSE(s.Showing());
}

// Items that give the item-use error: nothing is taken and the entity stays as it was.
struct WrongItemCase {
    const char* name;
    // Doubles as the expected quantity at the end, because the inventory reports -1 for an item it
    // does not list.
    int quantity;  // of the Office Key in the inventory; -1 for none
    const char* used;
    bool messageShown;
};

class InteractiveEntityWrongItem : public InteractiveEntityTest,
                                   public ::testing::WithParamInterface<WrongItemCase> {};

TEST_P(InteractiveEntityWrongItem, ShowsTheErrorAndTakesNothing) {
    const auto& c = GetParam();
    if (c.quantity >= 0) {
        s.GiveItem(kEntityOfficeKey, 1);
        // Giving one and removing one leaves the item listed with quantity 0, a different case
        // from never having had it.
        if (c.quantity == 0) s.items->RemoveInventoryItemQuantity("Office Key", 1);
    }
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A lock.")};
        e.usableItems = {Needs("Office Key")};
    });
    Use(e, c.used);
    // An item missing from the database has no title to quote, so it gives a log entry and no
    // text. The sequence still waits for a press, as the busy check below shows.
    EXPECT_EQ(s.Showing(), c.messageShown);
    if (c.messageShown) {
        EXPECT_NE(s.Message().find(std::string("[339966]") + c.used + " title[-]"), std::string::npos)
            << s.Message();
    } else {
        EXPECT_TRUE(s.HasLog("No action tanken!"));
    }
    EXPECT_TRUE(e.isBusy) << "the error waits for a press";
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(e.isBusy);
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(e.isSolved);
    EXPECT_FALSE(s.Solved("hall_floor1_room1_cabinet_1_0"));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), c.quantity);
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractiveEntityWrongItem,
                         ::testing::Values(WrongItemCase{"QuantityZero", 0, "Office Key", true},
                                           WrongItemCase{"NotInInventory", -1, "Office Key", true},
                                           WrongItemCase{"FitsNoEntry", 1, "Basement Key", true},
                                           WrongItemCase{"NotInDatabase", 1, "Golden Spoon", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractiveEntityTest, TwoEntriesNeedingTheSameItemTakeOneUnitEach) {
    s.GiveItem(kPainkillers, 3);
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("Two empty trays.")};
        e.usableItems = {Needs("Painkillers"), Needs("Painkillers")};
        // A single success message replaces the two defaults, so one dismissal completes each use.
        for (auto& item : e.usableItems)
            item.itemMessagesSuccessLocalized = {LocalizedTextObject("Placed.")};
    });
    Use(e, "Painkillers");
    s.Dismiss();
    s.Step(2);
    EXPECT_TRUE(s.Solved("hall_floor1_room1_cabinet_1_0"));
    // A use fills the first open entry and stops there; if it filled both, one unit would pay for
    // two trays.
    EXPECT_FALSE(s.Solved("hall_floor1_room1_cabinet_1_1"));
    EXPECT_FALSE(e.isSolved);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Painkillers"), 2);

    Use(e, "Painkillers");
    s.Dismiss();
    s.Step(3);
    EXPECT_TRUE(s.Solved("hall_floor1_room1_cabinet_1_1"));
    EXPECT_TRUE(e.isSolved);
    // Three units less one per entry leaves one, which the refused third use must not touch.
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Painkillers"), 1);

    // Solved: a further use is refused and takes nothing.
    Use(e, "Painkillers");
    EXPECT_TRUE(s.Showing());
    s.Dismiss();
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Painkillers"), 1);
}

TEST_F(InteractiveEntityTest, LinkedEntityPendingClearsTheMessageAndMutesPresses) {
    s.GiveItem(kEntityOfficeKey, 1);
    auto& e = Make([](InteractiveEntity& e) {
        e.solvedMessages = {LocalizedTextObject("The drawer is open.")};
        // No record for this name exists yet, which counts as unsolved.
        e.linkedEntityName = "hall_floor1_room2_desk_1";
    });
    Press(e);
    s.Step(3);
    EXPECT_TRUE(e.isSolved);
    EXPECT_FALSE(e.isBusy);
    EXPECT_FALSE(s.Showing()) << "the empty message of the solve is taken down";
    // Taking down the message must also release the pause; otherwise the level would stay frozen
    // with nothing on screen to dismiss.
    EXPECT_FALSE(s.level->isPaused);

    // Presses are ignored while the linked entity is unsolved; items still get the error.
    Press(e);
    EXPECT_FALSE(e.isBusy);
    EXPECT_FALSE(s.Showing());
    Use(e, "Office Key");
    EXPECT_TRUE(s.Showing());
    EXPECT_NE(s.Message().find("[339966]Office Key title[-]"), std::string::npos);
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());

    // Once the linked entity is solved, a press shows the solved messages.
    s.MarkSolved("hall_floor1_room2_desk_1");
    Press(e);
    EXPECT_EQ(s.Message(), "The drawer is open.");
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());
}

TEST_F(InteractiveEntityTest, SolveSwitchesTheObjectListsAndHidesForGood) {
    auto& whileUnsolved = s->Create("closedDoor");
    auto& whenSolved = s->Create("openDoor");
    auto& hide = s->Create("dust");
    auto& e = Make([&](InteractiveEntity& e) {
        e.objectsWhileUnsolved = {&whileUnsolved};
        // Created active on purpose: the entity has to switch it off at start-up for the check
        // after Make to hold.
        e.objectsWhenSolved = {&whenSolved};
        e.objectsToHideWhenSolved = {&hide};
    });
    EXPECT_TRUE(whileUnsolved.activeSelf());
    EXPECT_FALSE(whenSolved.activeSelf());
    Press(e);
    EXPECT_FALSE(whileUnsolved.activeSelf());
    EXPECT_TRUE(whenSolved.activeSelf());
    EXPECT_FALSE(hide.activeSelf());
}

// Loading a game in which the entity is already solved.
struct ReloadCase {
    const char* name;
    bool solvedMessages;
    bool spawnPickedByItself;  // the spawn point hands its item over as an ordinary pick-up
    // Expected state of both the component and its collider after the load.
    bool componentOn;
};

class InteractiveEntityReload : public InteractiveEntityTest,
                                public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(InteractiveEntityReload, SolvedEntityAtLoad) {
    const auto& c = GetParam();
    // The record must exist before Make, since the entity reads it during start-up.
    s.MarkSolved("hall_floor1_room1_cabinet_1");
    auto& spawner = s.MakeOnDemandSpawner("hall_floor1_room1_cabinet_key", "Office Key");
    auto& whileUnsolved = s->Create("closedDoor");
    auto& whenSolved = s->Create("openDoor");
    // Starts hidden, so finding it active later proves that the load switched it on.
    whenSolved.SetActive(false);
    auto& hide = s->Create("dust");
    auto& e = Make([&](InteractiveEntity& e) {
        if (c.solvedMessages) e.solvedMessages = {LocalizedTextObject("Empty now.")};
        e.spawnItem = &spawner;
        e.interactionAnimation = game::InteractionAnimation::Standing;
        e.objectsWhileUnsolved = {&whileUnsolved};
        e.objectsWhenSolved = {&whenSolved};
        e.objectsToHideWhenSolved = {&hide};
    });
    EXPECT_TRUE(e.isSolved);
    EXPECT_EQ(e.stage, 2);
    // The configured Standing animation is dropped, as the gesture belongs to solving and that has
    // already happened.
    EXPECT_EQ(e.interactionAnimation, game::InteractionAnimation::None);
    EXPECT_FALSE(spawner.IsItemNull());
    // When the entity switches itself off it cannot hand anything over, so the item becomes an
    // ordinary pick-up. With solved messages left the entity stays on, and the item waits for it.
    EXPECT_EQ(spawner.spawnedItem->externalPickup, !c.spawnPickedByItself);
    EXPECT_EQ(e.enabled(), c.componentOn);
    EXPECT_EQ(e.GetComponent<engine::Collider>()->enabled(), c.componentOn);
    EXPECT_FALSE(whileUnsolved.activeSelf());
    EXPECT_TRUE(whenSolved.activeSelf());
    EXPECT_TRUE(hide.activeSelf()) << "only the solve itself hides these";
    EXPECT_EQ(s.hub->state().canInteract, c.componentOn)
        << "the prompt is offered only while there is more to show";
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractiveEntityReload,
                         ::testing::Values(ReloadCase{"WithoutSolvedMessages", false, true, false},
                                           ReloadCase{"WithSolvedMessages", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractiveEntityTest, ReloadedEntityWithACutStillHandsOverItsItem) {
    s.MarkSolved("hall_floor1_room1_cabinet_1");
    auto& cut = s->Create("cut_cabinet").AddComponent<TestCut>();
    // A Ref turns false once its object is destroyed, which the test relies on below to see that
    // the spawn point is gone after the pick-up.
    engine::Ref<game::SpawnItem> spawner =
        &s.MakeOnDemandSpawner("hall_floor1_room1_cabinet_key", "Office Key");
    auto& e = Make([&](InteractiveEntity& e) {
        e.solvedMessages = {LocalizedTextObject("Empty now.")};
        e.spawnItem = spawner;
        e.interactiveCutToLaunch = &cut;
    });
    // Makes sure the cut really is unfinished, so the prompt that follows cannot come from a movie
    // that had already ended.
    ASSERT_FALSE(cut.isMovieFinished());
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 10))
        << "the cut of an earlier session is not waited for";
    EXPECT_FALSE(s.hub->state().canUseItem) << "no items while the revealed one waits";
    Press(e);
    EXPECT_EQ(s.Message(), "You picked it up.");
    s.Dismiss(0.8f);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 1);
    EXPECT_FALSE(spawner);
    EXPECT_EQ(s.Message(), "Empty now.");
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());
    // The solve of an earlier session must not launch the movie a second time.
    EXPECT_FALSE(cut.calledFromOutside);
}

TEST_F(InteractiveEntityTest, TheSolveWaitsForItsCutAndThePromptIsLeftAlone) {
    auto& cut = s->Create("cut_cabinet").AddComponent<TestCut>();
    auto& e = Make([&](InteractiveEntity& e) { e.interactiveCutToLaunch = &cut; });
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 10));
    Press(e);
    EXPECT_TRUE(cut.calledFromOutside);
    s.Step(10);
    // Ten frames on, the solve is still held by the movie; finishing the cut is what lets it end.
    EXPECT_TRUE(e.isBusy);
    EXPECT_TRUE(s.hub->state().canInteract) << "the stay step does not touch the prompt while the cut plays";
    cut.Finish();
    s.Step(4);
    EXPECT_FALSE(e.isBusy);
    EXPECT_FALSE(s.Showing());
    // Solved with nothing more to give: the entity switches itself off on the next stay.
    EXPECT_TRUE(s.StepUntil([&] { return !e.enabled(); }, 10));
    EXPECT_FALSE(s.hub->state().canInteract);
}

TEST_F(InteractiveEntityTest, TheSolveRevealsItsItemAndHandsItOver) {
    engine::Ref<game::SpawnItem> spawner =
        &s.MakeOnDemandSpawner("hall_floor1_room1_cabinet_key", "Office Key");
    auto& e = Make([&](InteractiveEntity& e) { e.spawnItem = spawner; });
    EXPECT_TRUE(spawner->IsItemNull()) << "nothing is revealed before the solve";
    Press(e);
    EXPECT_EQ(s.Message(), "You picked it up.");
    // The hand-over borrows the spawn point's animation, so the player reaches for the item and
    // not for the entity.
    EXPECT_EQ(e.interactionAnimation, game::InteractionAnimation::Floor)
        << "the spawn point's animation meanwhile";
    s.Dismiss(0.8f);
    s.Step(3);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 1);
    EXPECT_TRUE(e.isExhausted);
    EXPECT_FALSE(s.Showing()) << "the pick-up's message is taken down";
    EXPECT_FALSE(e.isBusy);
}

TEST_F(InteractiveEntityTest, WaitingBetweenStepsTheRevealedItemIsHandedOverOnTheNextPress) {
    engine::Ref<game::SpawnItem> spawner =
        &s.MakeOnDemandSpawner("hall_floor1_room1_cabinet_key", "Office Key");
    auto& e = Make([&](InteractiveEntity& e) {
        e.spawnItem = spawner;
        e.waitBetweenSteps = true;
    });
    Press(e);
    s.Step(3);
    EXPECT_TRUE(e.isSolved);
    ASSERT_TRUE(spawner && !spawner->IsItemNull());
    // The flag keeps the item for the entity to hand over on the next press.
    EXPECT_TRUE(spawner->spawnedItem->externalPickup);
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(s.hub->state().canUseItem) << "no items while the revealed one waits";
    Press(e);
    EXPECT_EQ(s.Message(), "You picked it up.");
    s.Dismiss(0.8f);
    s.Step(2);
    EXPECT_FALSE(s.Showing());
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 1);
    EXPECT_TRUE(s.StepUntil([&] { return !e.enabled(); }, 10)) << "nothing more to give";
}

// Each description and clue message holds a quarter second (real time) before a press can take it.
struct HoldCase {
    const char* first;  // the message pressed at
    const char* next;
    // Seconds stepped between the message coming up and the key press; 0.3 is still refused and
    // 0.5 is taken, so the two values enclose the hold.
    float pressAfter;
    bool taken;
};

class EntityMessageHold : public InteractiveEntityTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(EntityMessageHold, APressIsTakenOnlyAfterTheHold) {
    const HoldCase& c = GetParam();
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A drawing."), LocalizedTextObject("Its frame.")};
        e.clueMessages = {LocalizedTextObject("Three marks."), LocalizedTextObject("One is red.")};
        e.waitBetweenSteps = true;
    });
    Press(e);
    // The clue messages come after both descriptions, so two dismissals lead from "A drawing." to
    // "Three marks.".
    if (std::string(c.first) != "A drawing.") {
        s.Dismiss();
        s.Dismiss();
    }
    ASSERT_EQ(s.Message(), c.first);
    s.StepSeconds(c.pressAfter);
    // The running sequence ignores OnPlayerInteract, so the message has to be advanced with the
    // key itself.
    s.Tap(engine::KeyCode::E);
    s.Step(3);
    EXPECT_EQ(s.Message(), c.taken ? c.next : c.first);
}

INSTANTIATE_TEST_SUITE_P(InteractiveEntity, EntityMessageHold,
                         ::testing::Values(HoldCase{"A drawing.", "Its frame.", 0.3f, false},
                                           HoldCase{"A drawing.", "Its frame.", 0.5f, true},
                                           HoldCase{"Three marks.", "One is red.", 0.3f, false},
                                           HoldCase{"Three marks.", "One is red.", 0.5f, true}));

TEST_F(InteractiveEntityTest, ClueOverlaySizes) {
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A drawing.")};
        e.clueMessages = {LocalizedTextObject("Three marks.")};
        e.clueTexture = std::make_shared<engine::Texture2D>(4, 4);
        e.noteData.noteTitleLocalized = LocalizedTextObject("The drawing");
        e.waitBetweenSteps = true;
    });
    Press(e);
    // The overlay belongs to the clue step and must not exist during the description.
    EXPECT_EQ(s->Find("hall_floor1_room1_cabinet_1_ClueGUItex"), nullptr);
    s.Dismiss();
    EXPECT_EQ(s.Message(), "Three marks.");
    auto* overlay = s->Find("hall_floor1_room1_cabinet_1_ClueGUItex");
    ASSERT_NE(overlay, nullptr);
    auto widgets = overlay->GetComponents<engine::UITexture>();
    ASSERT_EQ(widgets.size(), 2u);
    // The first widget is an opaque black backdrop, twice the screen in both directions so that no
    // edge shows; the picture lies above it at depth 1.
    EXPECT_EQ(widgets[0]->width, engine::Screen::width() * 2);
    EXPECT_EQ(widgets[0]->height, engine::Screen::height() * 2);
    EXPECT_EQ(widgets[0]->color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(widgets[0]->depth, 0);
    EXPECT_EQ(widgets[1]->depth, 1);
    // The texture is 4 by 4, so this size comes from the overlay and not from the picture's own
    // dimensions.
    EXPECT_EQ(widgets[1]->width, 1375);
    EXPECT_EQ(widgets[1]->height, 1375);
    EXPECT_EQ(widgets[1]->color, engine::Color(0.25f, 0.25f, 0.25f, 1.f))
        << "darkened behind the clue messages";
    s.Dismiss();
    s.Step(2);
    // The overlay is removed with the last clue message, even though the entity is not yet solved.
    EXPECT_EQ(s->Find("hall_floor1_room1_cabinet_1_ClueGUItex"), nullptr);
}

TEST_F(InteractiveEntityTest, AUsedItemPlugsItsModelInAgainAfterAReload) {
    auto fuse = engine::ObjectTemplate::FromText(R"({"objects": [{"name": "Fuse"}]})", "Fuse", "test");
    ASSERT_NE(fuse, nullptr);
    s.GiveItem(kEntityOfficeKey, 1);
    auto& e = Make([&](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A fuse box.")};
        // The second entry remains open, so using the first key does not solve the entity and the
        // plugged model can be checked by itself.
        e.usableItems = {Needs("Office Key"), Needs("Basement Key")};
        e.usableItems[0].itemPrefabToPlugIn = fuse;
    });
    EXPECT_EQ(s->Find("Fuse"), nullptr);
    Use(e, "Office Key");
    // The model appears as soon as the item is accepted, before either success message is
    // dismissed.
    auto* plugged = s->Find("Fuse");
    ASSERT_NE(plugged, nullptr);
    EXPECT_EQ(plugged->transform().parent(), &e.transform());

    // The next level load finds the item used and plugs it in again.
    plugged->SetActive(false);
    // A second entity with the same name stands for the next load: it reads the same records, and
    // the one for entry 0 is already solved.
    auto& again = Make(
        [&](InteractiveEntity& e) {
            e.usableItems = {Needs("Office Key")};
            e.usableItems[0].itemPrefabToPlugIn = fuse;
        },
        "hall_floor1_room1_cabinet_1");
    auto* reloaded = s->Find("Fuse");
    ASSERT_NE(reloaded, nullptr);
    // The parent tells the copies apart: this one hangs on the new entity, the hidden one on the
    // old.
    EXPECT_EQ(reloaded->transform().parent(), &again.transform());
}

TEST_F(InteractiveEntityTest, AnUnusedItemPlugsNothingInAfterAReload) {
    auto fuse = engine::ObjectTemplate::FromText(R"({"objects": [{"name": "Fuse"}]})", "Fuse", "test");
    ASSERT_NE(fuse, nullptr);
    auto configure = [&](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A fuse box.")};
        e.usableItems = {Needs("Office Key")};
        e.usableItems[0].itemPrefabToPlugIn = fuse;
    };
    Make(configure);
    // An item's record is made at start-up, before any use. The mere presence of a record must
    // therefore not count as used, which is what the second Make tests.
    ASSERT_TRUE(s.entities->GetEntityByName("hall_floor1_room1_cabinet_1_0"));
    // The next level load finds the item's record, not used yet.
    Make(configure);
    EXPECT_EQ(s->Find("Fuse"), nullptr);
    EXPECT_FALSE(s.Solved("hall_floor1_room1_cabinet_1_0"));
}

TEST_F(InteractiveEntityTest, InteractionsWhileASequenceRunsAreIgnored) {
    s.GiveItem(kEntityOfficeKey, 1);
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A lock.")};
        // The unfilled Basement Key entry keeps the entity unsolved to the end, so no solve
        // messages mix into the checks.
        e.usableItems = {Needs("Office Key"), Needs("Basement Key")};
    });
    Press(e);
    ASSERT_EQ(s.Message(), "A lock.");
    // Were this use accepted, two sequences would compete for the one message line and the key
    // would be spent unseen.
    Use(e, "Office Key");
    EXPECT_EQ(s.Message(), "A lock.") << "the look runs on; the item is not taken";
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 1);
    s.Dismiss();
    s.Step(2);
    ASSERT_FALSE(e.isBusy);

    Use(e, "Office Key");
    ASSERT_EQ(s.Message(), "Using the [339966]item[-]...");
    Press(e);
    EXPECT_EQ(s.Message(), "Using the [339966]item[-]...")
        << "a press during the item's messages starts no look";
    s.Dismiss();
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(e.isBusy);
}

TEST_F(InteractiveEntityTest, ClipsIdleWhileUnsolvedAndTheEndPoseSilentAtLoad) {
    auto idle = engine::AnimationClip::Create("cabinet_idle", 2.f);
    auto open = engine::AnimationClip::Create("cabinet_open", 1.f);
    auto& animated = s->Create("cabinetModel");
    auto& animation = animated.AddComponent<engine::Animation>();
    auto& sounds = animated.AddComponent<game::AnimatedSounds>();
    auto& e = Make([&](InteractiveEntity& e) {
        e.entityAnimation = &animation;
        e.idleAnimation = idle;
        e.solvedAnimation = open;
    });
    // The entity sets the wrap modes itself: the idle clip repeats and the solved clip plays once
    // and stays finished.
    EXPECT_EQ(idle->wrapMode, engine::WrapMode::Loop);
    EXPECT_EQ(open->wrapMode, engine::WrapMode::Once);
    EXPECT_TRUE(animation.IsPlaying("idleAnimationClip"));
    Press(e);
    EXPECT_TRUE(animation.IsPlaying("solvedAnimationClip"));
    EXPECT_FLOAT_EQ(animation.GetState("solvedAnimationClip")->speed, 1.f);
    EXPECT_TRUE(sounds.soundsEnabled);

    // Loaded solved: the end pose at once, without its sounds.
    auto& otherModel = s->Create("otherModel");
    auto& otherAnimation = otherModel.AddComponent<engine::Animation>();
    auto& otherSounds = otherModel.AddComponent<game::AnimatedSounds>();
    s.MarkSolved("hall_floor1_room1_cabinet_2");
    Make(
        [&](InteractiveEntity& e) {
            e.entityAnimation = &otherAnimation;
            e.solvedAnimation = open;
        },
        "hall_floor1_room1_cabinet_2");
    ASSERT_NE(otherAnimation.GetState("solvedAnimationClip"), nullptr);
    // The one-second clip ends after 0.01 seconds, which shows the end pose at once, where a solve
    // during play uses speed 1.
    EXPECT_FLOAT_EQ(otherAnimation.GetState("solvedAnimationClip")->speed, 100.f);
    // Rushing through the clip would set off its sounds in one burst, so they are switched off
    // first; in the live solve above they stay on.
    EXPECT_FALSE(otherSounds.soundsEnabled);

    // An animation without clips only warns.
    s.MarkSolved("hall_floor1_room1_cabinet_3");
    auto& bareModel = s->Create("bareModel");
    auto& bare = bareModel.AddComponent<engine::Animation>();
    auto& bareSounds = bareModel.AddComponent<game::AnimatedSounds>();
    Make([&](InteractiveEntity& e) { e.entityAnimation = &bare; }, "hall_floor1_room1_cabinet_3");
    EXPECT_TRUE(s.HasLog("InteractiveObjectAnimation is set but no animation was added"));
    EXPECT_EQ(bare.GetState("solvedAnimationClip"), nullptr);
    EXPECT_TRUE(bareSounds.soundsEnabled) << "no end pose to fast-forward";
}

TEST_F(InteractiveEntityTest, WaitingOnTheClueShowsThePictureUntilAPress) {
    auto& e = Make([](InteractiveEntity& e) {
        e.descriptionMessages = {LocalizedTextObject("A drawing.")};
        e.clueMessages = {LocalizedTextObject("Three marks.")};
        e.clueTexture = std::make_shared<engine::Texture2D>(4, 4);
        // Long enough to be still playing when the sound is checked a few frames after the picture
        // appears.
        e.clueSound = engine::AudioClip::OfLength("paper", 5.f);
        e.waitOnClue = true;
        e.waitBetweenSteps = true;
    });
    // The sound source sits on the entity's own object, so a lookup there is enough.
    auto* speaker = e.GetComponent<engine::AudioSource>();
    ASSERT_NE(speaker, nullptr);
    Press(e);
    ASSERT_EQ(s.Message(), "A drawing.");
    EXPECT_FALSE(speaker->isPlaying()) << "no description sound set";
    s.Dismiss();
    s.Step(3);
    auto* overlay = s->Find("hall_floor1_room1_cabinet_1_ClueGUItex");
    ASSERT_NE(overlay, nullptr);
    auto widgets = overlay->GetComponents<engine::UITexture>();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[1]->color, engine::Color(1, 1, 1, 1)) << "the picture at full brightness first";
    EXPECT_TRUE(s.Showing()) << "the level stays paused on the picture";
    // The pause is held by a message without text, so Showing() is true while Message() is empty.
    EXPECT_EQ(s.Message(), "");
    EXPECT_TRUE(speaker->isPlaying()) << "the clue sound comes with the picture";
    // One second is longer than the hold tested for messages, so elapsed time alone clearly does
    // not move the sequence on.
    s.StepSeconds(1.f);
    EXPECT_EQ(s.Message(), "") << "the clue messages wait for a press";

    s.Dismiss();
    EXPECT_EQ(s.Message(), "Three marks.");
    // The widgets found earlier are still in use: the same picture is darkened for the text and
    // not built again.
    EXPECT_EQ(widgets[1]->color, engine::Color(0.25f, 0.25f, 0.25f, 1.f));
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());
    EXPECT_EQ(s->Find("hall_floor1_room1_cabinet_1_ClueGUItex"), nullptr);
    // With waitBetweenSteps the clue ends the look, and solving takes a further press.
    EXPECT_FALSE(e.isSolved);
}

// Each kind of message at its place: the bottom centre, a little higher when centred, the clue messages
// top left when asked.
struct PlacementCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing and
    // convert to it.
    void (*configure)(InteractiveEntity&);
    const char* used;  // an item used from the HUD; null for a press
    const char* text;  // a part of the message
    engine::Vec3 position;
};

class InteractiveEntityPlacement : public InteractiveEntityTest,
                                   public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(InteractiveEntityPlacement, MessageSitsAtItsPlace) {
    const auto& c = GetParam();
    // Both keys are handed out for every row; rows that use no item are unaffected, as a press
    // takes nothing.
    s.GiveItem(kEntityOfficeKey, 1);
    s.GiveItem(kBasementKey, 1);
    auto& e = Make(c.configure);
    if (c.used)
        Use(e, c.used);
    else
        Press(e);
    ASSERT_TRUE(s.Showing());
    // Tested before the position, so a row cannot pass on the place of some other message.
    EXPECT_NE(s.Message().find(c.text), std::string::npos) << s.Message();
    EXPECT_EQ(s.messageLabel->transform().localPosition(), c.position);
}

const engine::Vec3 kBottom = InteractionScene::kBottomCentre;
// Centred messages sit 118 units above the bottom line, from -178 up to -60, on the same vertical
// axis.
const engine::Vec3 kCentred{0.f, -60.f, 0.f};
const engine::Vec3 kTopLeft{-370.f, 270.f, 0.f};

INSTANTIATE_TEST_SUITE_P(
    Cases, InteractiveEntityPlacement,
    ::testing::Values(
        PlacementCase{"Description",
                      [](InteractiveEntity& e) { e.descriptionMessages = {LocalizedTextObject("A chest.")}; },
                      nullptr, "A chest.", kBottom},
        PlacementCase{"CentredDescription",
                      [](InteractiveEntity& e) {
                          e.descriptionMessages = {LocalizedTextObject("A chest.")};
                          e.descriptionMessages[0].centered = true;
                      },
                      nullptr, "A chest.", kCentred},
        PlacementCase{"Clue", [](InteractiveEntity& e) { e.clueMessages = {LocalizedTextObject("A mark.")}; },
                      nullptr, "A mark.", kBottom},
        PlacementCase{"ClueTopLeft",
                      [](InteractiveEntity& e) {
                          e.clueMessages = {LocalizedTextObject("A mark.")};
                          e.clueMessagesTopLeft = true;
                      },
                      nullptr, "A mark.", kTopLeft},
        PlacementCase{"Solved",
                      [](InteractiveEntity& e) { e.solvedMessages = {LocalizedTextObject("Open now.")}; },
                      nullptr, "Open now.", kBottom},
        PlacementCase{"ItemSuccess",
                      [](InteractiveEntity& e) {
                          e.usableItems = {Needs("Office Key"), Needs("Basement Key")};
                      },
                      "Office Key", "Using the", kBottom},
        PlacementCase{"CentredItemSuccess",
                      [](InteractiveEntity& e) {
                          e.usableItems = {Needs("Office Key"), Needs("Basement Key")};
                          // Changes the first default success message in place; the defaults exist
                          // as soon as the entry is built, before the entity starts.
                          e.usableItems[0].itemMessagesSuccessLocalized[0].centered = true;
                      },
                      "Office Key", "Using the", kCentred},
        PlacementCase{"WrongItem", [](InteractiveEntity& e) { e.usableItems = {Needs("Office Key")}; },
                      "Basement Key", "[339966]Basement Key title[-]", kBottom}),
    [](const auto& info) { return std::string(info.param.name); });

// A solved entity with more to give keeps its prompt: its solved messages again on every press, or the
// revealed item that waits for a press.
struct MoreToGiveCase {
    const char* name;
    bool solvedMessages;
    // Also used as waitBetweenSteps, since that wait is what leaves the revealed item lying there
    // for the next press.
    bool itemWaits;
    const char* next;  // shown by the next press
};

class InteractiveEntityMoreToGive : public InteractiveEntityTest,
                                    public ::testing::WithParamInterface<MoreToGiveCase> {};

TEST_P(InteractiveEntityMoreToGive, KeepsItsPrompt) {
    const auto& c = GetParam();
    engine::Ref<game::SpawnItem> spawner;
    // In the other case the Ref stays null, so the entity has nothing to reveal.
    if (c.itemWaits) spawner = &s.MakeOnDemandSpawner("hall_floor1_room1_cabinet_key", "Office Key");
    auto& e = Make([&](InteractiveEntity& e) {
        if (c.solvedMessages) e.solvedMessages = {LocalizedTextObject("Empty now.")};
        e.spawnItem = spawner;
        e.waitBetweenSteps = c.itemWaits;
    });
    Press(e);
    if (c.solvedMessages) s.Dismiss();
    // Leaves time for the stay step, which switches an exhausted entity off; checking sooner could
    // miss a wrong switch-off.
    s.Step(10);
    ASSERT_TRUE(e.isSolved);
    ASSERT_FALSE(s.Showing());
    EXPECT_TRUE(e.enabled());
    EXPECT_TRUE(e.GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(s.hub->state().canInteract);
    Press(e);
    // Repeating the solved text or handing over the waiting item proves that the prompt which was
    // kept leads somewhere.
    EXPECT_EQ(s.Message(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractiveEntityMoreToGive,
                         ::testing::Values(MoreToGiveCase{"SolvedMessages", true, false, "Empty now."},
                                           MoreToGiveCase{"ItemWaiting", false, true, "You picked it up."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractiveEntityTest, SkippingTheWaitForTheCutWithdrawsThePromptUntilTheMovieEnds) {
    auto& cut = s->Create("cut_cabinet").AddComponent<TestCut>();
    auto& e = Make([&](InteractiveEntity& e) {
        e.interactiveCutToLaunch = &cut;
        // The solve no longer waits for the movie, so the solved message may appear while the cut
        // is still unfinished.
        e.skipWaitForCut = true;
        e.solvedMessages = {LocalizedTextObject("The panel slides away.")};
    });
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 10));
    Press(e);
    EXPECT_TRUE(cut.calledFromOutside);
    EXPECT_EQ(s.Message(), "The panel slides away.") << "the solve goes on while the movie plays";
    // Opposite to the waiting case, where the prompt stays: here the sequence can be over before
    // the movie, and a prompt would invite a press in the middle of it.
    EXPECT_FALSE(s.hub->state().canInteract);
    s.Dismiss();
    s.Step(10);
    EXPECT_FALSE(e.isBusy);
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(s.hub->state().canInteract) << "no prompt while the movie plays";
    cut.Finish();
    // The end of the movie brings the prompt back without a press, through the stay step.
    EXPECT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 10));
    EXPECT_TRUE(e.enabled()) << "its solved messages are still to show";
}

TEST_F(InteractiveEntityTest, WaitingOnceSolvedTheSolvedMessagesComeWithTheNextPress) {
    auto& e = Make([](InteractiveEntity& e) {
        e.solvedMessages = {LocalizedTextObject("The lid is open.")};
        e.waitBetweenStepsOnceSolved = true;
    });
    Press(e);
    s.Step(3);
    EXPECT_TRUE(e.isSolved);
    // The first press spends itself on the solve; the text must not flash up and vanish.
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(e.isBusy);
    Press(e);
    EXPECT_EQ(s.Message(), "The lid is open.");
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());
}

// An entity solved by its item reveals another one; the waits decide whether the solve hands it over at
// once with the solved messages, or the next press hands it over and a further one shows the messages.
struct RevealCase {
    const char* name;
    bool waitBetweenSteps;
    bool waitOnceSolved;
    // True when the item comes in the same sequence as the solve; false when two more presses are
    // needed, one for the item and one for the messages.
    bool handedAtSolve;
};

class InteractiveEntityReveal : public InteractiveEntityTest,
                                public ::testing::WithParamInterface<RevealCase> {};

TEST_P(InteractiveEntityReveal, ItemAndSolvedMessages) {
    const auto& c = GetParam();
    s.GiveItem(kEntityOfficeKey, 1);
    engine::Ref<game::SpawnItem> spawner =
        &s.MakeOnDemandSpawner("hall_floor1_room1_cabinet_key", "Basement Key");
    auto& e = Make([&](InteractiveEntity& e) {
        e.usableItems = {Needs("Office Key")};
        e.solvedMessages = {LocalizedTextObject("Empty now.")};
        e.spawnItem = spawner;
        e.waitBetweenSteps = c.waitBetweenSteps;
        e.waitBetweenStepsOnceSolved = c.waitOnceSolved;
    });
    // Usable items alone give no look to show, so the entity starts ready to be solved.
    ASSERT_EQ(e.stage, 1) << "only the items' messages";
    Use(e, "Office Key");
    s.Dismiss();
    s.Dismiss();
    s.Step(3);
    ASSERT_TRUE(e.isSolved);
    // With no waits the course is use, two dismissals, pick-up, "Empty now.". With either wait it
    // stops after the two dismissals, a press hands over the key, it stops again, and a second
    // press brings "Empty now.".
    if (!c.handedAtSolve) {
        EXPECT_FALSE(s.Showing());
        // The item must already be revealed at this point, or the press below would have nothing
        // to hand over.
        ASSERT_TRUE(spawner && !spawner->IsItemNull());
        Press(e);
    }
    EXPECT_EQ(s.Message(), "You picked it up.");
    s.Dismiss(0.8f);
    s.Step(2);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Basement Key"), 1);
    if (!c.handedAtSolve) {
        EXPECT_FALSE(s.Showing()) << "the solved messages wait for a further press";
        EXPECT_FALSE(e.isBusy);
        Press(e);
    }
    EXPECT_EQ(s.Message(), "Empty now.");
    s.Dismiss();
    s.Step(2);
    EXPECT_FALSE(s.Showing());
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractiveEntityReveal,
                         ::testing::Values(RevealCase{"NoWaits", false, false, true},
                                           RevealCase{"WaitBetweenSteps", true, false, false},
                                           RevealCase{"WaitOnceSolved", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the entity store an item can still be used: its model is plugged in where the template puts it,
// a warning says there is no record, and nothing counts it as used.
TEST(InteractiveEntityItemTest, WithoutAStoreTheItemPlugsInButIsNotRecorded) {
    GameTestWorld w;
    // Guards the premise: an entity store left over from another test would give the item a
    // record.
    ASSERT_FALSE(game::EM::Ins);
    auto fuse = engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "Fuse", "transform": {"position": [1, 2, 3]}}]})", "Fuse", "test");
    ASSERT_NE(fuse, nullptr);
    auto& box = w->Create("fuse_box");
    box.transform().SetPosition({0.f, 0.f, 4.f});
    InteractiveEntityItem item = Needs("Fuse");
    item.itemPrefabToPlugIn = fuse;
    // Gives the item its record name and the object that its model will hang on; with no solved
    // record nothing is plugged in yet.
    item.Init("fuse_box_0", &box);
    EXPECT_EQ(item.entityName(), "fuse_box_0");
    EXPECT_FALSE(item.IsSolved());
    EXPECT_EQ(w->Find("Fuse"), nullptr);

    // Plugging in does not depend on the record, so the model appears although the use cannot be
    // stored.
    item.Solve();
    EXPECT_TRUE(w.HasLog("fuse_box_0 entity not found in Database!"));
    EXPECT_FALSE(item.IsSolved()) << "no record holds the use";
    auto* plugged = w->Find("Fuse");
    ASSERT_NE(plugged, nullptr);
    EXPECT_EQ(plugged->transform().parent(), &box.transform());
    // The box stands at (0, 0, 4), so keeping the world position (1, 2, 3) means a local position
    // of (1, 2, -1); reading the template's numbers as local would give (1, 2, 7).
    EXPECT_EQ(plugged->transform().position(), engine::Vec3(1.f, 2.f, 3.f)) << "its world placement is kept";
}

}  // namespace
