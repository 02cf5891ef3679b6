/*
 * Exercises two kinds of usable point, the flashlight refill and the wardrobe, by playing them in
 * a small simulated scene: the player enters a trigger, E is pressed, frames are stepped, and the
 * resulting state is checked. The scene helpers carry the timing, so a test calls Use to reach the
 * running sequence and Dismiss to close a message. The first tests cover what is particular to
 * either point. The typed tests at the end run one set of bodies over both classes, with ShellCase
 * supplying the steps that differ between them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameDataManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/interaction/InteractiveClothes.h"
#include "game/interaction/InteractiveFlashlightRefill.h"
#include "game/interaction/PointScene.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerClothes.h"

using namespace engine;
using namespace game;

namespace {

// A point in front of the player (who stands in its trigger facing it), used with E presses.
struct PointsScene : PointScene {
    FlashlightBehavior* flashlight = nullptr;

    // Discharge is turned off so that stepping frames drains nothing; the tests compare power with
    // exact values such as 80 and 100.
    PointsScene() {
        flashlight = &world().Create("Flashlight").AddComponent<FlashlightBehavior>();
        flashlight->SetFlashlightDischarge(false);
    }
    // The trigger sits 1.5 ahead of the origin and reaches back over it, so the player at {0, 0,
    // 0} is inside and at {0, 0, -20} is outside. The component starts with default fields, so
    // callers fill them in before the first step.
    template <class T>
    T& Point(const std::string& name) {
        return TriggerObject(name, {0, 0, 1.5f}, 4.f).AddComponent<T>();
    }
    // Presses E once the prompt is offered, and steps until the point has started (the character first
    // turns toward it for half a second).
    template <class T>
    void Use(const T& point) {
        // Going out and back in produces a fresh trigger entry. Later uses skip this because the
        // player is still inside.
        if (!entered_) {  // the player steps into the trigger once the point is ready
            MovePlayer({0, 0, -20});
            MovePlayer({0, 0, 0});
            entered_ = true;
        }
        player->playerState = PlayerState::Normal;  // the level has no interaction clip to end the last use
        // Both conditions matter on a repeated use: the prompt can be offered while the cool-down
        // from the last one still runs. A failed ASSERT leaves only this helper, so the calling
        // test carries on with its own checks.
        ASSERT_TRUE(StepUntil(
            [&] { return hub->state().canInteract && hub->state().interactionCoolDown < 0.f; }, 120));
        Tap(KeyCode::E);
        ASSERT_TRUE(StepUntil([&] { return point.isBusy; }, 120));
        // Callers that measure time must allow for this frame: when Use returns, the point has
        // been busy for one step already.
        Step();  // its sequence goes on a frame later
    }
    // Closes a message with a second E press. The press comes 0.2 s after the call, and three
    // frames follow so that callers can check the closed state at once.
    void Dismiss() {
        StepSeconds(0.2f);
        Tap(KeyCode::E);
        Step(3);
    }

  private:
    bool entered_ = false;
};

}  // namespace

// The sum is capped at 100: 10 + 100 gives 100, 50 + 30 gives 80, and 90 + 30 gives 100.
TEST(InteractiveFlashlightRefill, RaisesThePowerUpToAHundredEveryUse) {
    struct Case {
        int amount;
        float before;
        float after;
    } cases[] = {{100, 10, 100}, {30, 50, 80}, {30, 90, 100}};
    for (const Case& c : cases) {
        PointsScene s;
        auto& refill = s.Point<InteractiveFlashlightRefill>("battery_box");
        refill.rechargeAmount = c.amount;
        s.flashlight->power = c.before;
        s.Use(refill);
        EXPECT_TRUE(refill.isBusy);
        EXPECT_EQ(s.flashlight->power, c.after) << c.amount << " on " << c.before;
        EXPECT_EQ(s.messageLabel->text, "Flashlight recharged.");
        s.Dismiss();
        EXPECT_FALSE(refill.isBusy);
        EXPECT_FALSE(s.hub->state().isDisplayingMessage);
        // Only the 50 + 30 case goes on, because its first use ends below the cap at 80. The
        // second use then has a visible effect: 80 + 30 is cut to 100.
        if (c.amount != 30 || c.before != 50) continue;
        s.Use(refill);
        EXPECT_EQ(s.flashlight->power, 100.f) << "a second use recharges again";
        s.Dismiss();
    }
}

TEST(InteractiveFlashlightRefill, ShowsItsPictureAndSoundAndHidesItsObjectOnTheEasyGame) {
    // Difficulty 2 is the one that hides the shelf object; 3 is the contrast that leaves it
    // active.
    for (int difficulty : {2, 3}) {
        PointsScene s;
        s.data->gameDifficulty = difficulty;
        auto& refill = s.Point<InteractiveFlashlightRefill>("battery_box");
        auto& shelf = s->Create("batteries_on_shelf");
        refill.refillObject = &shelf;
        refill.infoTexture = std::make_shared<Texture2D>(4, 4);
        refill.rechargeSound = PointScene::Clip("recharge", 1.f);
        // Language 1 selects the French text expected below.
        s.data->gameLanguage = 1;
        s.Use(refill);
        EXPECT_EQ(shelf.activeSelf(), difficulty != 2);
        EXPECT_EQ(s.messageLabel->text, "Lampe torche rechargée.");
        // The picture is looked up by the point's own name plus a suffix, so renaming the point
        // means changing this string too. Its width is 256 although the texture is 4 by 4, so the
        // size does not come from the texture.
        SceneObject* picture = s->Find("battery_box_InfoGUItex");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetComponent<UITexture>()->width, 256);
        EXPECT_NE(s->Find("One shot audio"), nullptr) << "the sound plays at the point";
        s.Dismiss();
        s.Step();
        EXPECT_EQ(s->Find("battery_box_InfoGUItex"), nullptr);
    }
}

namespace {

// The clothes member is initialised from player, which the base scene has already built. The
// constructor assigns both sounds before it steps, since a point lacking one switches itself off.
struct ClothesScene : PointsScene {
    PlayerClothes* clothes = &player->gameObject().AddComponent<PlayerClothes>();
    ScreenFadeManager* fade = nullptr;
    InteractiveClothes* point = nullptr;

    explicit ClothesScene(bool withFade = true) {
        if (withFade) fade = &world().Create("Fade").AddComponent<ScreenFadeManager>();
        point = &Point<InteractiveClothes>("wardrobe");
        point->defaultOutfitSound = PointScene::Clip("dress_default", 0.5f);
        point->otherOutfitSound = PointScene::Clip("dress_other", 0.8f);
        Step(2);
    }
    std::vector<std::string> Sounding() const { return testing_support::SoundingClips(*point->audioSource); }
};

}  // namespace

// The stored numbers follow from the table: Inspector is 0 and Hospital is 2. Use one puts on the
// point's outfit and stores 0 as the old one; use two finds that outfit already worn, so it goes
// back to 0 and stores 2; use three starts from there.
TEST(InteractiveClothes, TogglesBetweenItsOutfitAndTheOneWornBefore) {
    struct Use {
        ZavuClothes wearing;  // what the character has on before the use
        int oldCloth;         // "ZavuOldCloth" before the use
        ZavuClothes putOn;
        const char* sound;
    };
    // A Hospital point: Inspector -> Hospital -> Inspector -> Hospital, each time the right sound.
    ClothesScene s;
    const Use uses[] = {
        {ZavuClothes::Inspector, 0, ZavuClothes::Hospital, "dress_other"},
        {ZavuClothes::Hospital, 0, ZavuClothes::Inspector, "dress_default"},
        {ZavuClothes::Inspector, 2, ZavuClothes::Hospital, "dress_other"},
    };
    for (const Use& u : uses) {
        ASSERT_EQ(s.clothes->currentClothes, u.wearing);
        ASSERT_EQ(s.data->GetInt("ZavuOldCloth"), u.oldCloth);
        s.Use(*s.point);
        // The sound is not there at the moment of the press: it starts with the change of outfit,
        // after the fade, so the test has to wait for it.
        ASSERT_TRUE(s.StepUntil([&] { return !s.Sounding().empty(); }, 120));
        EXPECT_EQ(s.Sounding(), std::vector<std::string>{u.sound});
        EXPECT_EQ(s.clothes->currentClothes, u.putOn);
        EXPECT_EQ(s.data->GetInt("ZavuCurrentCloth"), static_cast<int>(u.putOn));
        EXPECT_EQ(s.data->GetInt("ZavuOldCloth"), static_cast<int>(u.wearing));
        // The next round starts with a new press, which the point can take only once this change
        // has ended.
        ASSERT_TRUE(s.StepUntil([&] { return !s.point->isBusy; }, 240));
    }
}

TEST(InteractiveClothes, AnOutfitEqualToTheOneWornBeforeIsPutOnAgainWithItsSound) {
    ClothesScene s;
    // Both the worn and the remembered outfit are now 2, so toggling back leads to Hospital again.
    // The sound follows the outfit put on, not whether anything changed.
    s.clothes->ChangeZavuClothes(ZavuClothes::Hospital);
    s.data->SetInt("ZavuOldCloth", 2);  // a new save: the old outfit is the one worn
    s.Use(*s.point);
    ASSERT_TRUE(s.StepUntil([&] { return !s.Sounding().empty(); }, 120));
    EXPECT_EQ(s.Sounding(), std::vector<std::string>{"dress_other"});
    EXPECT_EQ(s.clothes->currentClothes, ZavuClothes::Hospital);
}

TEST(InteractiveClothes, WithoutTextsTheFadeStartsAtOnceAndTheChangeEndsAfterTheFadeBack) {
    for (bool withFade : {true, false}) {
        ClothesScene s(withFade);
        if (withFade) {
            // The fade manager needs some time of its own before it is ready, and the checks on
            // its direction and colour need a fade begun by the point.
            ASSERT_TRUE(s.StepUntil([&] { return s.fade->isReady(); }, 200));
        }
        s.Use(*s.point);
        // One frame is taken off because Use steps once more after it sees the point busy. Without
        // a fade manager the total is still 1.8 s, so the point waits out the second of fade
        // either way.
        const double busy = Time::unscaledTime - s.frameTime();
        if (withFade) {
            EXPECT_FALSE(s.fade->fadingToAlpha()) << "covering the screen";
            EXPECT_EQ(s.fade->fadeDuration(), 1.f);
            EXPECT_EQ(s.fade->fadeColor(), Color(0, 0, 0, 0)) << "black, from transparent";
        }
        ASSERT_TRUE(s.StepUntil([&] { return !s.point->isBusy; }, 300));
        // A frame, 1 s of fade, the 0.8 s clip, then a frame.
        EXPECT_NEAR(Time::unscaledTime - busy, 1.8, 4 * s.frameTime()) << "with a fade: " << withFade;
        if (withFade) {
            EXPECT_TRUE(s.fade->fadingToAlpha()) << "uncovering the screen";
        }
        EXPECT_EQ(s.clothes->currentClothes, ZavuClothes::Hospital);
        EXPECT_FALSE(s.hub->state().isDisplayingMessage);
    }
}

TEST(InteractiveClothes, TextsBeforeAndAfterWaitForAPress) {
    ClothesScene s;
    s.point->textBefore = LocalizedTextObject("A hospital gown hangs here.");
    s.point->textAfter = LocalizedTextObject("It fits.");
    s.point->achievementsToUpdate = {AchievementData{"wardrobe_visits", 3, 1}};
    const Vec3 bottomCentre = PointScene::kBottomCentre;
    s.Use(*s.point);
    EXPECT_EQ(s.messageLabel->text, "A hospital gown hangs here.");
    EXPECT_EQ(s.messageLabel->transform().localPosition(), bottomCentre);
    // Two seconds is longer than the 1.8 s a change without texts takes, so still wearing
    // Inspector here shows that the point is held by the message and is not merely slow.
    s.StepSeconds(2.f);
    EXPECT_EQ(s.clothes->currentClothes, ZavuClothes::Inspector) << "nothing happens before the press";
    s.Dismiss();
    // The second text comes after the change, so the outfit is already Hospital while the point
    // stays busy until the next press.
    ASSERT_TRUE(s.StepUntil([&] { return s.messageLabel->text == "It fits."; }, 300));
    EXPECT_EQ(s.messageLabel->transform().localPosition(), bottomCentre);
    EXPECT_EQ(s.clothes->currentClothes, ZavuClothes::Hospital);
    EXPECT_TRUE(s.point->isBusy);
    s.Dismiss();
    EXPECT_FALSE(s.point->isBusy);
    EXPECT_FALSE(s.hub->state().isDisplayingMessage);
    EXPECT_EQ(s.messageLabel->transform().localPosition(), bottomCentre) << "cleared at the bottom centre";
}

TEST(InteractiveClothes, MissingSoundsSwitchThePointOff) {
    // Uses the plain scene because ClothesScene would fill in both sounds. Here otherOutfitSound
    // stays null, and one missing clip is enough to deactivate the whole object.
    PointsScene s;
    auto& point = s.Point<InteractiveClothes>("wardrobe");
    point.defaultOutfitSound = PointScene::Clip("dress_default", 0.5f);
    s.Step(2);
    EXPECT_TRUE(s.HasLog("Clothes sounds cannot be null, disabling objects!"));
    EXPECT_FALSE(point.gameObject().activeSelf());
}

// ---- The shell every point stands on, one body for each class that follows it ----

namespace {

// Left without a body, so a type listed in ShellPoints without its own specialisation fails to
// compile. Prepare runs before the first step, WithMessage before the use, and Uses after Finish.
template <class T>
struct ShellCase;

template <>
struct ShellCase<InteractiveFlashlightRefill> {
    static void Prepare(PointsScene& s, InteractiveFlashlightRefill& point) {
        // Starting at 10 with 30 a use leaves room to count: one use gives 40 and two give 70, so
        // a repeated use is not hidden by the cap at 100.
        point.rechargeAmount = 30;
        s.flashlight->power = 10;
    }
    static int Uses(PointsScene& s, InteractiveFlashlightRefill&) {
        return static_cast<int>((s.flashlight->power - 10.f) / 30.f);
    }
    static void Finish(PointsScene& s, InteractiveFlashlightRefill&) { s.Dismiss(); }
    static void WithMessage(InteractiveFlashlightRefill&) {}  // it always says it recharged
};

template <>
struct ShellCase<InteractiveClothes> {
    static void Prepare(PointsScene& s, InteractiveClothes& point) {
        s.player->gameObject().AddComponent<PlayerClothes>();
        point.defaultOutfitSound = PointScene::Clip("dress_default", 0.5f);
        point.otherOutfitSound = PointScene::Clip("dress_other", 0.8f);
    }
    // The point toggles between its outfit and the one worn before: a second use would undo the first.
    static int Uses(PointsScene& s, InteractiveClothes& point) {
        return s.player->gameObject().GetComponent<PlayerClothes>()->currentClothes == point.clothes ? 1 : 0;
    }
    // No press is needed, as Prepare sets no texts. The extra 3 s exceed the 1.8 s of a change, so
    // a second one wrongly started would have time to put the old outfit back and make Uses return
    // 0.
    static void Finish(PointsScene& s, InteractiveClothes& point) {
        ASSERT_TRUE(s.StepUntil([&] { return !point.isBusy; }, 300));
        s.StepSeconds(3.f);
    }
    // Without a text this point shows no message at all, so the message test has to give it one.
    static void WithMessage(InteractiveClothes& point) { point.textBefore = LocalizedTextObject("A gown."); }
};

template <class T>
class PointShell : public ::testing::Test {
  protected:
    PointsScene s;
    T& point = s.Point<T>("point");
    // Prepare comes before the steps because the point checks its fields as it starts; a wardrobe
    // without sounds would be off before the test began.
    void SetUp() override {
        ShellCase<T>::Prepare(s, point);
        s.Step(2);
        ASSERT_TRUE(point.isReady);
    }
    // Offered and Withdrawn are not opposites. A prompt without a handler, or a handler without a
    // prompt, satisfies neither, so a half-finished change of state fails whichever is expected.
    bool Offered() const {
        return s.hub->state().canInteract && GameEventManager::OnPlayerInteractEvent.HasHandlers();
    }
    bool Withdrawn() const {
        return !s.hub->state().canInteract && !GameEventManager::OnPlayerInteractEvent.HasHandlers();
    }
};

// A new point joins by adding its name here and its ShellCase above.
using ShellPoints = ::testing::Types<InteractiveFlashlightRefill, InteractiveClothes>;
// Each TYPED_TEST below runs once for every listed type. The fixture is a dependent base there,
// which is why its members are reached through this->.
TYPED_TEST_SUITE(PointShell, ShellPoints);

TYPED_TEST(PointShell, OnlyThePlayerInTheTriggerGetsThePromptAndTheEvent) {
    PointsScene& s = this->s;
    auto& crate = s->Create("Crate");
    // The crate is parked far away before it gets its collider, so that moving it onto the point
    // later counts as an entry. The player is outside by then and cannot be the cause of a prompt.
    crate.transform().SetPosition({0, 0, -40});
    crate.AddComponent<SphereCollider>().radius = 0.3f;
    s.MovePlayer({0, 0, -20});  // outside the trigger, facing the point
    crate.transform().SetPosition({0, 0, 1.5f});
    s.Step(3);
    EXPECT_TRUE(this->Withdrawn()) << "another collider entering and staying offers nothing";
    s.MovePlayer({0, 0, 0});
    EXPECT_TRUE(this->Offered());
}

TYPED_TEST(PointShell, LeavingOrSwitchingOffWithdrawsThePromptAndTheEvent) {
    PointsScene& s = this->s;
    s.MovePlayer({0, 0, -20});
    s.MovePlayer({0, 0, 0});
    ASSERT_TRUE(this->Offered());
    s.MovePlayer({0, 0, -20});
    EXPECT_TRUE(this->Withdrawn()) << "leaving";
    s.MovePlayer({0, 0, 0});
    ASSERT_TRUE(this->Offered());
    // No frame is stepped before the check: switching off has to withdraw both at once.
    this->point.SetEnabled(false);
    EXPECT_TRUE(this->Withdrawn()) << "switched off";
}

// The engine sends no new entry to a component switched on again over a contact that already exists.
TYPED_TEST(PointShell, SwitchedOffAndOnWithThePlayerInsideItTakesThePressAndWithdrawsOnLeaving) {
    PointsScene& s = this->s;
    s.MovePlayer({0, 0, -20});
    s.MovePlayer({0, 0, 0});
    ASSERT_TRUE(this->Offered());
    this->point.SetEnabled(false);
    ASSERT_TRUE(this->Withdrawn());
    this->point.SetEnabled(true);
    s.Step(3);
    EXPECT_TRUE(this->Offered()) << "the prompt has its handler behind it";
    s.MovePlayer({0, 0, -20});
    EXPECT_TRUE(this->Withdrawn()) << "leaving";
}

TYPED_TEST(PointShell, APressWhileInUseStartsNothingMore) {
    PointsScene& s = this->s;
    auto& point = this->point;
    s.Use(point);
    ASSERT_TRUE(point.isBusy);
    // Raising the event directly goes past the prompt and its cool-down, so the point itself has
    // to ignore a press while busy.
    GameEventManager::OnPlayerInteractEvent.Raise("", "");  // the hub passing on another press
    s.Step(3);
    ShellCase<TypeParam>::Finish(s, point);
    EXPECT_FALSE(point.isBusy);
    EXPECT_FALSE(s.hub->state().isDisplayingMessage);
    EXPECT_EQ(ShellCase<TypeParam>::Uses(s, point), 1) << "used once";
}

TYPED_TEST(PointShell, ItsMessageSitsAtTheBottomCentreAndIsClearedThere) {
    PointsScene& s = this->s;
    auto& point = this->point;
    ShellCase<TypeParam>::WithMessage(point);
    s.Use(point);
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().isDisplayingMessage; }, 120));
    EXPECT_EQ(s.messageLabel->pivot, PointScene::kBottomCentrePivot);
    EXPECT_EQ(s.messageLabel->transform().localPosition(), PointScene::kBottomCentre);
    s.StepSeconds(2.f);
    s.Dismiss();
    ASSERT_TRUE(s.StepUntil([&] { return !s.hub->state().isDisplayingMessage; }, 120));
    // Checked again once the message is gone, because clearing it must leave the label's pivot and
    // position as they were while it showed.
    EXPECT_EQ(s.messageLabel->pivot, PointScene::kBottomCentrePivot);
    EXPECT_EQ(s.messageLabel->transform().localPosition(), PointScene::kBottomCentre);
}

}  // namespace
