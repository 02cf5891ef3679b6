#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "game/touch/TouchZones.h"

namespace engine {
class Camera;
class Texture;
class UITexture;
}  // namespace engine

namespace game {

// One virtual stick of the HUD, tracking one finger: the movement stick (left zone; its value is the finger's
// offset from where it went down, over the stick radius, past the dead zone) or the look pad (right zone; the
// finger's movement of the frame in pixels, after a short start delay). Its output is valid for the frame.
class TouchScreenControl : public engine::Component {
  public:
    static constexpr float kLookStartDelay = 0.1f;

    bool visualizeTouchZones = false;
    bool isRightStick = false;  // the look pad
    std::shared_ptr<engine::Texture> anchorTexture;
    engine::Vec2 deadZone{0.1f, 0.1f};  // per axis, a fraction of the stick radius
    engine::Vec2 stickValue{0.f, 0.f};
    float stickRadius = 0.1f;        // fraction of the screen height
    float tapMoveTolerance = 0.01f;  // fraction of the screen height moved in the last frame
    float tapTime = 0.15f;           // seconds of real time

    int tapCount() const { return taps_.tapCount; }
    bool isTapDown() const { return taps_.isTapDown; }
    bool isTapHeld() const { return taps_.isTapHeld; }
    bool isTapUp() const { return taps_.isTapUp; }
    bool isDoubleTapUp() const { return taps_.isDoubleTapUp; }
    bool renderAnchor() const { return renderAnchor_; }
    void SetRenderAnchor(bool on) { renderAnchor_ = on; }
    int trackedFinger() const { return fingerId_; }
    engine::SceneObject* anchorObject() const { return anchorObject_.get(); }
    const TouchZones& zones() const { return zones_; }

    // The movement stick's value for an offset in stick radii: clamped to length 1, then each axis past its
    // dead zone rescaled to 0..1.
    static engine::Vec2 StickFromOffset(engine::Vec2 offset, engine::Vec2 deadZone);

    void UpdateZones();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

  private:
    void SetAnchorAlpha(float alpha);
    bool OwnZoneContains(const engine::Vec2& p) const;

    TapChain taps_;
    TouchZones zones_;
    bool renderAnchor_ = false;
    int fingerId_ = -1;
    engine::Vec2 anchor_{0.f, 0.f};
    float lookStartDelay_ = 0.f;
    engine::Ref<engine::SceneObject> anchorObject_;
    engine::Ref<engine::UITexture> anchorWidget_;
    engine::Ref<engine::Camera> guiCamera_;
    std::shared_ptr<engine::Texture> whiteTexture_;
};

}  // namespace game
