#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class Transform;
class UIPanel;

// Scrolls the content of the clipping panel on its object: moving the panel moves its children while the
// clip offset keeps the visible region in place. Springs run on real time, so they work at any time scale.
class UIScrollView : public Component {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    Movement movement = Movement::Horizontal;
    float springStrength = 8.f;

    UIPanel* panel() const;
    // Moves the content by a UI-space offset (limited to the allowed movement).
    void MoveRelative(const Vec3& delta);
    void Drag(const Vec2& delta) { MoveRelative(Vec3(delta, 0.f)); }
    void DragFinished();  // recentres through an enabled centre-on-child below
    // Springs the panel's local position to a target.
    void SpringTo(const Vec3& localTarget);
    bool isSpringing() const { return springing_; }

    void Update() override;

  private:
    Vec3 springTarget_{0, 0, 0};
    bool springing_ = false;
};

// Centres a child of its object in the scroll view above it.
class UICenterOnChild : public Component {
  public:
    // The child now centred (or being centred to).
    Transform* centeredObject() const { return centered_.get(); }
    void CenterOn(Transform& target);
    // Centres on the active child nearest to the middle of the panel.
    void Recenter();

  private:
    Ref<Transform> centered_;
};

// Forwards drags on its widget object to the scroll view above it.
class UIDragScrollView : public Component, public UIEventHandler {
  public:
    Ref<UIScrollView> scrollView;
    void OnDrag(Vec2 delta) override;
    void OnPress(bool down) override;
};

}  // namespace engine
