/*
 * Turns the first two touches of each frame into the output of one virtual stick. A touch that
 * begins in the stick's own zone is claimed by its finger id, and Update follows just that finger
 * until it ends or is canceled. The same touch feeds the shared tap chain, whose flags are cleared
 * at the start of each Update and set again from the touches. Start makes the faint anchor picture
 * as a separate object, which Update places and fades, and OnGUI draws the zones on demand.
 */
#include "game/touch/TouchScreenControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UIWidget.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(TouchScreenControl, .Field("visualizeTouchZones", &TouchScreenControl::visualizeTouchZones)
                                           .Field("isRightStick", &TouchScreenControl::isRightStick)
                                           .Field("anchorTexture", &TouchScreenControl::anchorTexture)
                                           .Field("deadZone", &TouchScreenControl::deadZone)
                                           .Field("stickRadius", &TouchScreenControl::stickRadius)
                                           .Field("tapMoveTolerance", &TouchScreenControl::tapMoveTolerance)
                                           .Field("tapTime", &TouchScreenControl::tapTime));

namespace {
constexpr float kZoneAlpha = 0.125f;
constexpr int kAnchorSize = 32;

// Scales v down to maxLength and keeps its direction: (3, 4) with a limit of 1 becomes (0.6, 0.8).
// The test for a length above zero matters just for a negative limit, where a zero vector would
// otherwise be divided by its own length.
engine::Vec2 ClampLength(engine::Vec2 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

// Rescales what lies beyond the dead zone, so the value grows from 0 at its edge instead of
// jumping: with d = 0.1, 0.1 gives 0 and 0.55 gives 0.45 / 0.9 = 0.5. The sign of v is kept; d
// must be below 1, as 1 - d is the divisor.
float PastDeadZone(float v, float d) {
    if (std::abs(v) < d) return 0.f;
    return std::copysign((std::abs(v) - d) / (1.f - d), v);
}
}  // namespace

engine::Vec2 TouchScreenControl::StickFromOffset(engine::Vec2 offset, engine::Vec2 dead) {
    // Clamped before the dead zones, so neither axis goes in above 1 and the rescaled axes stay
    // within -1..1.
    const engine::Vec2 v = ClampLength(offset, 1.f);
    return {PastDeadZone(v.x, dead.x), PastDeadZone(v.y, dead.y)};
}

void TouchScreenControl::Awake() {
    if (engine::SceneObject* gui = world().FindWithTag("CameraGUI"))
        guiCamera_ = gui->GetComponent<engine::Camera>();
    taps_.tapCount = 0;
    stickValue = {0.f, 0.f};
}

void TouchScreenControl::Start() {
    if (anchorTexture) {
        engine::SceneObject& o = world().Create(name() + "_AnchorGUItex");
        if (int layer = engine::LayerMask::NameToLayer("GUI"); layer >= 0) o.SetLayer(layer);
        auto& widget = o.AddComponent<engine::UITexture>();
        widget.mainTexture = anchorTexture;
        widget.width = widget.height = kAnchorSize;
        // Starts fully transparent; Update raises the alpha while a finger is tracked.
        widget.color = engine::Color(1.f, 1.f, 1.f, 0.f);
        widget.depth = 1;
        anchorObject_ = &o;
        anchorWidget_ = &widget;
        if (GlobalDataPreferences::HasKey(keys::kLeftStickAnchorSprite))
            renderAnchor_ = GlobalDataPreferences::GetBool(keys::kLeftStickAnchorSprite);
    }
    UpdateZones();
}

void TouchScreenControl::OnDestroy() {
    // The anchor is an object of its own in the world, so it has to be destroyed along with the
    // stick.
    if (anchorObject_) world().Destroy(*anchorObject_);
}

void TouchScreenControl::UpdateZones() {
    zones_ = TouchZones::ForScreen(engine::Screen::width(), engine::Screen::height());
}

bool TouchScreenControl::OwnZoneContains(const engine::Vec2& p) const {
    return (isRightStick ? zones_.look : zones_.movement).Contains(p);
}

void TouchScreenControl::SetAnchorAlpha(float alpha) {
    if (anchorWidget_) anchorWidget_->SetAlpha(alpha);
}

void TouchScreenControl::Update() {
    // Worked out again each frame, so the zones follow a change of the screen size.
    UpdateZones();
    // Unscaled time keeps the tap limits and the look delay in real seconds when the game is
    // slowed down.
    const float realSeconds = engine::Time::unscaledDeltaTime;
    taps_.NextFrame(realSeconds);
    const int count = std::min(engine::Input::touchCount(), 2);
    const float h = float(engine::Screen::height());
    const float radius = stickRadius * h;
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A finger is claimed only in its Began phase and while no other is tracked (-1), so one
        // that slides in from outside the zone never takes the stick.
        if (fingerId_ < 0 && touch.phase == engine::TouchPhase::Began && OwnZoneContains(touch.position)) {
            if (zones_.Excluded(touch.position)) return;
            taps_.Begin(tapTime);
            fingerId_ = touch.fingerId;
            anchor_ = touch.position;
            stickValue = {0.f, 0.f};
            lookStartDelay_ = kLookStartDelay;
            if (renderAnchor_ && anchorObject_ && engine::Time::timeScale() > 0.3f) {
                if (guiCamera_)
                    anchorObject_->transform().SetPosition(
                        guiCamera_->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.f}));
                SetAnchorAlpha(0.5f);
            }
        }
        // A touch claimed just above passes this test too, but in its Began phase it enters
        // neither branch, so the value stays zero for that frame.
        if (touch.fingerId != fingerId_) continue;
        if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
            // Only moving frames use up the delay: at 0.03 s a frame, 0.1 falls below zero on the
            // fourth of them, and until then the look value stays at the zero set by the claim.
            if (touch.phase == engine::TouchPhase::Moved) lookStartDelay_ -= realSeconds;
            // The two modes differ in unit: movement is a fraction of the radius within -1..1,
            // look is in pixels and at most one radius long. With a height of 1000 and a
            // stickRadius of 0.1, the radius is 100 pixels.
            if (!isRightStick)
                stickValue = radius > 0.f ? StickFromOffset((touch.position - anchor_) / radius, deadZone)
                                          : engine::Vec2{0.f, 0.f};
            else if (lookStartDelay_ < 0.f)
                stickValue = ClampLength(touch.deltaPosition, radius);
            taps_.isTapHeld = true;
        } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // Release is given the move of the last frame, not the distance from anchor_; at a
            // height of 1000 the default tolerance is 10 pixels.
            taps_.Release(glm::length(touch.deltaPosition), tapMoveTolerance * h, tapTime);
            fingerId_ = -1;
            // Nothing writes the value while no finger is tracked, so without this reset the stick
            // would keep its last deflection.
            stickValue = {0.f, 0.f};
            SetAnchorAlpha(0.f);
        }
    }
}

void TouchScreenControl::OnGUI() {
    if (!visualizeTouchZones) return;
    using engine::GUI;
    if (!whiteTexture_) {
        auto white = std::make_shared<engine::Texture2D>(1, 1);
        white->SetPixels(std::vector<engine::Color>(1, engine::Color(1.f, 1.f, 1.f, 1.f)));
        white->Apply();
        white->name = "TouchZoneWhite";
        whiteTexture_ = std::move(white);
    }
    // Color and depth are shared GUI state, so they are put back after drawing.
    const engine::Color color = GUI::color();
    const int depth = GUI::depth();
    GUI::SetDepth(-1000);
    engine::Rect exclusion = isRightStick ? zones_.topExclusion : zones_.rightExclusion;
    // Both exclusion zones touch the top edge of the screen. Touch coordinates count from the
    // bottom and the GUI from the top, so y = 0 with the height unchanged is the same area; the
    // full-height zones need no such change.
    exclusion.y = 0.f;
    GUI::SetColor(engine::Color(1.f, 0.f, 0.f, kZoneAlpha));
    GUI::DrawTexture(exclusion, whiteTexture_);
    GUI::SetColor(isRightStick ? engine::Color(0.f, 1.f, 0.f, kZoneAlpha)
                               : engine::Color(0.f, 0.f, 1.f, kZoneAlpha));
    GUI::DrawTexture(isRightStick ? zones_.look : zones_.movement, whiteTexture_);
    GUI::SetColor(color);
    GUI::SetDepth(depth);
}

}  // namespace game
