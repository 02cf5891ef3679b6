#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveLockpad.h"
#include "game/interaction/InteractiveLockpadButton.h"
#include "game/player/FlashlightBehavior.h"

using game::InteractiveLockpad;

namespace {

// A safe's lock pad in front of the player, with its interface, a GUI camera, the flashlight (on), a lamp
// behind the safe door and a spawn point answering "SpawnMe".
struct PadScene : EntityScene {
    game::FlashlightBehavior* flashlight = nullptr;
    InteractiveLockpad* pad = nullptr;
    engine::SceneObject* ui = nullptr;
    engine::SceneObject* lamp = nullptr;
    engine::SceneObject* safeDoor = nullptr;
    engine::MeshRenderer* shine = nullptr;
    engine::Camera* mainCamera = nullptr;

    explicit PadScene(std::vector<int> code = {1, 2, 3}, bool solvedBefore = false,
                      bool withInterface = true) {
        flashlight = &world().Create("Flashlight").AddComponent<game::FlashlightBehavior>();
        flashlight->SetFlashlightDischarge(false);
        flashlight->SetOn(true);
        auto& gui = world().Create("CameraGUI");
        gui.tag = "CameraGUI";
        gui.transform().SetPosition({0.f, 100.f, 0.f});
        mainCamera = engine::Camera::main();
        mainCamera->cullingMask = 0x5a;
        if (solvedBefore) MarkSolved("archive_safe_pad");
        PlacePlayer({0, 0, -20});
        Step(3);
        world().SuspendAwake();
        auto& o = CreateInFront("archive_safe_pad");
        pad = &o.AddComponent<InteractiveLockpad>();
        pad->solutionCode = std::move(code);
        pad->openSound = engine::AudioClip::OfLength("beep", 3.f);
        pad->solvedSound = engine::AudioClip::OfLength("unlock", 0.5f);
        pad->note.noteTitleLocalized = game::LocalizedTextObject("Safe code");
        if (withInterface) {
            ui = &world().Create("PadInterface");
            pad->interfaceObject = ui;
        }
        lamp = &world().Create("SafeLamp");
        safeDoor = &world().Create("SafeDoorClosed");
        pad->objectsToEnable = {lamp};
        pad->objectsToDisable = {safeDoor};
        shine = &world().Create("SafeShine").AddComponent<engine::MeshRenderer>();
        shine->sharedMaterials = {std::make_shared<engine::Material>()};
        shine->materials()[0]->SetInt("_GoldenShineMode", 1);
        pad->shineRenderers = {shine};
        auto& spawner = world().Create("SafeSpawner");
        spawnRecorder = &spawner.AddComponent<SpawnRecorder>();
        pad->spawnTarget = &spawner;
        world().ResumeAwake();
        StepUntil([&] { return pad->isReady; }, 10);
        PlacePlayer({0, 0, 0});
        Step(3);
    }

    // A component counting the "SpawnMe" messages it receives.
    struct SpawnRecorder : engine::Component {
        int spawns = 0;
        void SpawnMe() { ++spawns; }
    };
    SpawnRecorder* spawnRecorder = nullptr;

    void Open() {
        ASSERT_TRUE(StepUntil(
            [&] { return hub->state().canInteract && hub->state().interactionCoolDown < 0.f; }, 120));
        Tap(engine::KeyCode::E);
        StepSeconds(0.8f);
        player->playerState = game::PlayerState::Normal;  // the interaction's turn is over
    }
    void Press(const std::vector<int>& digits) {
        for (int d : digits)
            pad->UpdateSolution(d);
    }
    int Shine() const { return shine->materials()[0]->GetInt("_GoldenShineMode"); }
};

}  // namespace

REGISTER_COMPONENT_AT_STARTUP(PadScene::SpawnRecorder,
                              .Message("SpawnMe", &PadScene::SpawnRecorder::SpawnMe));

// The buffer keeps the last presses, as many as the code has values, and starts as zeros.
TEST(InteractiveLockpad, ThePressTable) {
    struct Case {
        const char* what;
        std::vector<int> code, presses;
        bool solved;
    };
    const Case cases[] = {
        {"right code", {1, 2, 3}, {1, 2, 3}, true},
        {"a press before the code", {1, 2, 3}, {9, 1, 2, 3}, true},
        {"wrong order", {1, 2, 4}, {1, 2, 3}, false},
        {"a wrong press inside", {1, 2, 3}, {1, 2, 4, 3}, false},
        {"too many digits, ending in the code", {4, 0, 7}, {1, 2, 3, 4, 5, 6, 4, 0, 7}, true},
        {"too many digits, none three in a row", {4, 0, 7}, {4, 0, 1, 7, 4, 7}, false},
        {"too few", {5, 5, 5}, {5, 5}, false},
        {"leading zeros: fewer presses", {0, 0, 4}, {4}, true},
        {"only zeros: the first zero", {0, 0}, {0}, true},
        {"empty code: any press", {}, {8}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PadScene s(c.code);
        s.Press(c.presses);
        EXPECT_EQ(s.pad->solved, c.solved);
        EXPECT_EQ(s.Solved("archive_safe_pad"), c.solved) << "the record";
        EXPECT_EQ(s.lamp->activeSelf(), c.solved);
        EXPECT_EQ(s.safeDoor->activeSelf(), !c.solved);
        EXPECT_EQ(s.Shine(), c.solved ? 0 : 1);
        EXPECT_EQ(s.spawnRecorder->spawns, c.solved ? 1 : 0);
        EXPECT_EQ(s.HasLog("Lock pad archive_safe_pad: solved"), c.solved);
    }
}

// Presses after the solution change nothing: no second spawn, the buffer kept.
TEST(InteractiveLockpad, PressesAfterTheSolutionChangeNothing) {
    PadScene s;
    s.Press({1, 2, 3});
    s.Press({7, 7, 7, 1, 2, 3});
    EXPECT_EQ(s.pad->enteredDigits, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.spawnRecorder->spawns, 1);
}

// Opening hides the scene behind the interface (the camera draws nothing), pauses with the empty message
// and plays the open sound; closing restores the exact mask and adds the note once over two closes.
TEST(InteractiveLockpad, OpensAndClosesTheInterface) {
    PadScene s;
    EXPECT_FALSE(s.ui->activeSelf()) << "hidden until opened";
    s.Open();
    EXPECT_TRUE(s.pad->interfaceOpen);
    EXPECT_TRUE(s.ui->activeSelf());
    EXPECT_EQ(s.mainCamera->cullingMask, 0u);
    EXPECT_EQ(s.ui->transform().position(), engine::Vec3(0.f, 100.f, 0.f)) << "at the GUI camera";
    EXPECT_TRUE(s.Showing());
    EXPECT_EQ(s.Message(), "");
    EXPECT_TRUE(s.pad->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
    s.Tap(engine::KeyCode::E);
    s.Step(5);
    EXPECT_TRUE(s.pad->interfaceOpen) << "a press while open opens nothing again";
    EXPECT_EQ(s.mainCamera->cullingMask, 0u);

    s.pad->CloseInteraction();
    EXPECT_FALSE(s.ui->activeSelf());
    EXPECT_EQ(s.mainCamera->cullingMask, 0x5au);
    EXPECT_FALSE(s.Showing());
    EXPECT_GT(s.hub->state().interactionCoolDown, 0.f);
    EXPECT_EQ(s.notes->noteList.size(), 1u);
    s.pad->CloseInteraction();  // not open: changes nothing
    EXPECT_EQ(s.mainCamera->cullingMask, 0x5au);
    s.Open();
    EXPECT_EQ(s.mainCamera->cullingMask, 0u);
    s.pad->CloseInteraction();
    EXPECT_EQ(s.mainCamera->cullingMask, 0x5au);
    EXPECT_EQ(s.notes->noteList.size(), 1u) << "the note once";
}

// In the dark the press shows the flashlight message and the pad stays closed.
TEST(InteractiveLockpad, InTheDarkShowsTheFlashlightMessage) {
    for (bool required : {true, false}) {
        SCOPED_TRACE(required);
        PadScene s;
        s.pad->flashlightRequired = required;
        s.flashlight->SetOn(false);
        s.Open();
        EXPECT_EQ(s.pad->interfaceOpen, !required);
        EXPECT_EQ(s.pad->busy, required);
        EXPECT_EQ(s.mainCamera->cullingMask, required ? 0x5au : 0u);
    }
}

// A pad solved in the save comes back solved: lists, shine and "SpawnMe" again; presses do nothing more.
TEST(InteractiveLockpad, ASolvedRecordIsRestored) {
    PadScene s({1, 2, 3}, true);
    EXPECT_TRUE(s.pad->solved);
    EXPECT_TRUE(s.lamp->activeSelf());
    EXPECT_FALSE(s.safeDoor->activeSelf());
    EXPECT_EQ(s.Shine(), 0);
    EXPECT_EQ(s.spawnRecorder->spawns, 1);
    s.Open();
    EXPECT_TRUE(s.pad->interfaceOpen) << "a solved pad still opens";
    s.Press({1, 2, 3});
    EXPECT_EQ(s.spawnRecorder->spawns, 1);
}

// Without an interface the pad warns, switches itself off and is never offered.
TEST(InteractiveLockpad, WithoutItsInterfaceItWarnsAndStaysClosed) {
    PadScene s({1}, false, false);
    EXPECT_TRUE(s.HasLog("This component requires a main object that will act as the interface"));
    EXPECT_FALSE(s.pad->enabled());
    EXPECT_TRUE(s.pad->isReady);
    s.StepSeconds(0.5f);
    EXPECT_FALSE(s.hub->state().canInteract);
    s.pad->OnPlayerInteract("", "");
    EXPECT_FALSE(s.pad->interfaceOpen);
}

// The digit buttons feed the pad, the close button closes it; Tab or the gamepad's inventory button moves
// the focus to the close button.
TEST(InteractiveLockpadButton, ClicksFeedThePadAndTabFocusesClose) {
    PadScene s({2, 5});
    s.Open();
    auto makeButton = [&](int digit, bool close) -> game::InteractiveLockpadButton& {
        auto& b = s.world().Create("Button").AddComponent<game::InteractiveLockpadButton>();
        b.lockpad = s.pad;
        b.digit = digit;
        b.isCloseButton = close;
        return b;
    };
    makeButton(2, false).UpdateInteraction();
    makeButton(5, false).gameObject().SendMessage("UpdateInteraction");
    EXPECT_TRUE(s.pad->solved);
    auto& close = makeButton(0, true);
    close.focusObject = &close.gameObject();
    s.Step();
    EXPECT_EQ(engine::UICamera::hoveredObject(), nullptr);
    s.Tap(engine::KeyCode::Tab);
    s.Step();
    EXPECT_EQ(engine::UICamera::hoveredObject(), &close.gameObject());
    engine::UICamera::SetHoveredObject(nullptr);
    s.input().SetButton("Inventory Android", true);
    s.Step();
    s.input().SetButton("Inventory Android", false);
    EXPECT_EQ(engine::UICamera::hoveredObject(), &close.gameObject());
    close.UpdateInteraction();
    EXPECT_FALSE(s.pad->interfaceOpen);
}
