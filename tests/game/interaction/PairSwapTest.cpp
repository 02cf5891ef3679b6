#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractivePairSwap.h"
#include "game/interaction/InteractivePairSwapObject.h"

using game::InteractivePairSwap;
using game::InteractivePairSwapObject;

namespace {

struct SpawnTally : engine::Component {
    int spawns = 0;
    void SpawnMe() { ++spawns; }
};

// A shelf of books in front of the player: the books stand in the scene order given by their ids, the
// solution is the ids in rising order. The shelf lights a lamp and asks a spawn point when solved.
struct ShelfScene : EntityScene {
    InteractivePairSwap* shelf = nullptr;
    std::vector<InteractivePairSwapObject*> books;  // in scene order
    InteractivePairSwapObject* close = nullptr;
    engine::SceneObject* ui = nullptr;
    engine::SceneObject* lamp = nullptr;
    SpawnTally* spawn = nullptr;

    explicit ShelfScene(std::vector<int> order = {3, 1, 2}, bool solvedBefore = false) {
        if (solvedBefore) MarkSolved("archive_bookshelf");
        PlacePlayer({0, 0, -30});
        Step(3);
        shelf = &Build("archive_bookshelf", order);
        StepUntil([&] { return shelf->isReady; }, 10);
        PlacePlayer({0, 0, 0});
        Step(3);
    }

    InteractivePairSwap& Build(const std::string& name, const std::vector<int>& order) {
        world().SuspendAwake();
        auto& puzzle = CreateInFront(name).AddComponent<InteractivePairSwap>();
        puzzle.flashlightRequired = false;
        for (const char* sound : {"open", "swap", "select", "unselect", "solved"}) {
            auto clip = engine::AudioClip::OfLength(sound, 0.2f);
            std::string s = sound;
            (s == "open"       ? puzzle.openSound
             : s == "swap"     ? puzzle.swapSound
             : s == "select"   ? puzzle.selectSound
             : s == "unselect" ? puzzle.unselectSound
                               : puzzle.solvedSound) = clip;
        }
        puzzle.note.noteTitleLocalized = game::LocalizedTextObject("Bookshelf");
        ui = &world().Create(name + "_interface");
        puzzle.interfaceObject = ui;
        books.clear();
        for (size_t k = 0; k < order.size(); ++k) {
            auto& o = world().Create("Book" + std::to_string(order[k]));
            o.transform().SetParent(&ui->transform(), false);
            o.transform().SetPosition({static_cast<float>(k), 0.f, 5.f});
            auto& book = o.AddComponent<InteractivePairSwapObject>();
            book.pairSwap = &puzzle;
            book.objectId = order[k];
            books.push_back(&book);
            puzzle.swapObjects.push_back(&book);
        }
        std::vector<InteractivePairSwapObject*> sorted = books;
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->objectId < b->objectId; });
        for (auto* b : sorted)
            puzzle.solutionOrder.push_back(b);
        auto& closeObject = world().Create("Close");
        closeObject.transform().SetParent(&ui->transform(), false);
        close = &closeObject.AddComponent<InteractivePairSwapObject>();
        close->pairSwap = &puzzle;
        close->isCloseButton = true;
        lamp = &world().Create("lamp");
        puzzle.objectsToEnable = {lamp};
        auto& spawnObject = world().Create("spawn");
        spawn = &spawnObject.AddComponent<SpawnTally>();
        puzzle.spawnTarget = &spawnObject;
        world().ResumeAwake();
        return puzzle;
    }

    void Open() {
        ASSERT_TRUE(StepUntil(
            [&] { return hub->state().canInteract && hub->state().interactionCoolDown < 0.f; }, 120));
        Tap(engine::KeyCode::E);
        Step(3);
    }
    InteractivePairSwapObject& Book(int id) {
        return **std::find_if(books.begin(), books.end(), [id](auto* b) { return b->objectId == id; });
    }
    // Taps the book in slot a, then the one in slot b once the first has slid out, and waits for the swap.
    void SwapSlots(size_t a, size_t b) {
        auto* first = shelf->swapObjects[a].get();
        auto* second = shelf->swapObjects[b].get();
        first->UpdateInteraction();
        StepUntil([&] { return !first->moving; }, 200);
        second->UpdateInteraction();
        StepUntil([&] { return shelf->swapping; }, 200);
        StepUntil([&] { return !shelf->swapping || shelf->solved; }, 600);
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (auto& o : shelf->swapObjects)
            ids.push_back(o->objectId);
        return ids;
    }
};

}  // namespace

REGISTER_COMPONENT_AT_STARTUP(SpawnTally, .Message("SpawnMe", &SpawnTally::SpawnMe));

// A tap slides the book out along its direction, a second tap slides it back; each plays the select sound.
TEST(InteractivePairSwap, TappingTwiceSelectsAndUnselects) {
    ShelfScene s;
    s.Open();
    EXPECT_TRUE(s.shelf->interfaceOpen);
    EXPECT_FALSE(engine::Camera::main() && engine::Camera::main()->enabled()) << "the scene camera is off";
    EXPECT_TRUE(s.Showing());
    auto& book = s.Book(1);
    const engine::Vec3 start = book.transform().position();
    book.UpdateInteraction();
    EXPECT_TRUE(s.HasLog("Object Selected: Book1"));
    EXPECT_NE(s->Find("One shot audio"), nullptr);
    s.StepSeconds(1.f);
    EXPECT_TRUE(book.selected);
    EXPECT_FALSE(book.moving);
    EXPECT_NEAR(book.transform().position().z, start.z + 0.25f, 0.006f);
    EXPECT_LT(engine::Time::timeScale(), 0.01f) << "paused by the open interface, moving in real time";
    book.UpdateInteraction();
    EXPECT_TRUE(s.HasLog("Object Unselected: Book1"));
    s.StepSeconds(1.f);
    EXPECT_FALSE(book.selected);
    EXPECT_NEAR(book.transform().position().z, start.z, 0.006f);
    EXPECT_EQ(s.Ids(), (std::vector<int>{3, 1, 2})) << "no swap";
}

// From the order 3 1 2 every pair of swaps that reaches 1 2 3, tapped in either order, solves it at the
// second swap and not at the first.
TEST(InteractivePairSwap, EverySwapOrderThatReachesTheSolutionSolvesIt) {
    using Swap = std::pair<size_t, size_t>;
    const std::vector<std::vector<Swap>> orders = {{{0, 1}, {1, 2}}, {{0, 2}, {0, 1}}, {{1, 2}, {0, 2}}};
    for (const auto& order : orders) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << order[0].first << order[0].second << order[1].first
                                            << order[1].second << reversed);
            ShelfScene s;
            s.Open();
            auto swap = [&](Swap p) {
                reversed ? s.SwapSlots(p.second, p.first) : s.SwapSlots(p.first, p.second);
            };
            swap(order[0]);
            EXPECT_FALSE(s.shelf->solved);
            EXPECT_FALSE(s.shelf->swapping);
            EXPECT_NE(s.Ids(), (std::vector<int>{1, 2, 3}));
            swap(order[1]);
            EXPECT_EQ(s.Ids(), (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(s.shelf->currentIds, (std::vector<int>{1, 2, 3}));
            EXPECT_TRUE(s.StepUntil([&] { return s.Solved("archive_bookshelf"); }, 100));
        }
    }
}

// The solving: the sound 0.5 s after the last swap, the lists and "SpawnMe", the text one second later; a
// press leaves the interface open with the empty text; the close button is refused until then; after
// closing the note is kept and a new interaction only shows the text.
TEST(InteractivePairSwap, SolvingThenClosingThenInteractingAgain) {
    ShelfScene s({2, 1});
    s.Open();
    s.Book(2).UpdateInteraction();
    s.StepUntil([&] { return !s.Book(2).moving; }, 200);
    s.Book(1).UpdateInteraction();
    s.close->UpdateInteraction();
    EXPECT_TRUE(s.shelf->interfaceOpen) << "two selected: the close button waits";
    ASSERT_TRUE(s.StepUntil([&] { return s.HasLog("Pair swap archive_bookshelf: solved"); }, 400));
    EXPECT_TRUE(s.shelf->solved);
    EXPECT_TRUE(s.lamp->activeSelf());
    EXPECT_EQ(s.spawn->spawns, 1);
    s.close->UpdateInteraction();
    EXPECT_TRUE(s.shelf->interfaceOpen) << "the close button waits for the solving to end";
    s.Book(1).UpdateInteraction();
    EXPECT_FALSE(s.Book(1).selected) << "solved books ignore taps";
    s.StepSeconds(0.9f);
    EXPECT_EQ(s.Message(), "");
    s.StepSeconds(0.2f);
    EXPECT_EQ(s.Message(), InteractivePairSwap::kPlacedText);
    s.Dismiss(0.7f);
    EXPECT_TRUE(s.Showing()) << "the interface stays, the HUD hidden";
    EXPECT_EQ(s.Message(), "");
    EXPECT_FALSE(s.shelf->swapping);
    EXPECT_EQ(s.notes->noteList.size(), 0u);
    s.close->UpdateInteraction();
    EXPECT_FALSE(s.shelf->interfaceOpen);
    EXPECT_FALSE(s.Showing());
    EXPECT_TRUE(engine::Camera::main()->enabled());
    EXPECT_EQ(s.notes->noteList.size(), 1u);
    s.player->playerState = game::PlayerState::Normal;
    s.Open();
    s.StepSeconds(0.1f);
    EXPECT_FALSE(s.shelf->interfaceOpen) << "solved: no interface again";
    EXPECT_EQ(s.Message(), InteractivePairSwap::kPlacedText);
    s.Dismiss(0.7f);
    EXPECT_FALSE(s.Showing());
}

// A shelf solved in the save puts every scene order of four books into the solution order, each book on its
// slot's place.
TEST(InteractivePairSwap, ASolvedRecordRestoresEveryOrder) {
    ShelfScene s;
    std::vector<int> order = {0, 1, 2, 3};
    int n = 0;
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3]);
        const std::string name = "shelf_" + std::to_string(n++);
        s.MarkSolved(name);
        auto& shelf = s.Build(name, order);
        s.StepUntil([&] { return shelf.isReady; }, 10);
        EXPECT_TRUE(shelf.solved);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(shelf.swapObjects[k]->objectId, static_cast<int>(k));
            EXPECT_EQ(shelf.swapObjects[k]->transform().position(), shelf.slotPositions[k]);
            EXPECT_EQ(shelf.slotPositions[k], engine::Vec3(static_cast<float>(k), 0.f, 5.f));
            EXPECT_EQ(shelf.currentIds[k], static_cast<int>(k));
        }
        EXPECT_TRUE(s.lamp->activeSelf());
        EXPECT_EQ(s.spawn->spawns, 1);
        s->Destroy(shelf.gameObject());
        s.Step();
    } while (std::next_permutation(order.begin(), order.end()));
}

// Without its interface the shelf warns, switches itself off and is never offered.
TEST(InteractivePairSwap, WithoutItsInterfaceItWarnsAndStaysClosed) {
    EntityScene s;
    auto& shelf = s.CreateInFront("bare_shelf").AddComponent<InteractivePairSwap>();
    s.StepSeconds(0.5f);
    EXPECT_TRUE(s.HasLog("This component requires a main object that will act as the interface"));
    EXPECT_FALSE(shelf.enabled());
    EXPECT_TRUE(shelf.isReady);
    EXPECT_FALSE(s.hub->state().canInteract);
}
