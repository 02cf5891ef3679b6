/*
 * Scrolls a panel's content by moving its transform and shifting its clip offset the opposite way.
 * Drags reach MoveRelative directly through UIDragScrollView. On release, DragFinished asks the
 * centring components to pick a child, and CenterOn turns that choice into a spring target that
 * Update approaches frame by frame, again through MoveRelative.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>
#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"

namespace engine {

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

void UIScrollView::MoveRelative(const Vec3& d) {
    Vec3 delta = d;
    if (movement == Movement::Horizontal) delta.y = 0;
    if (movement == Movement::Vertical) delta.x = 0;
    delta.z = 0;
    Vec3 scale = transform().lossyScale();
    // Divides by the scale, with 0 treated as 1: an offset of 10 at scale 2 changes the local
    // position by 5.
    Vec3 local(delta.x / (scale.x != 0 ? scale.x : 1), delta.y / (scale.y != 0 ? scale.y : 1), 0);
    transform().SetLocalPosition(transform().localPosition() + local);
    // Must go together with the move above; without it the visible region would travel with the
    // content.
    if (UIPanel* p = panel()) p->clipOffset -= Vec2(local);
}

void UIScrollView::DragFinished() {
    for (auto* c : GetComponentsInChildren<UICenterOnChild>())
        if (c->enabled()) c->Recenter();
}

void UIScrollView::SpringTo(const Vec3& target) {
    // Only stores the target, replacing an earlier one; the movement happens in Update.
    springTarget_ = target;
    springing_ = true;
}

void UIScrollView::Update() {
    if (!springing_) return;
    Vec3 cur = transform().localPosition();
    // Exponential approach, independent of the frame rate: at strength 8, one step of 0.1 s covers
    // 1 - e^-0.8 = 55% of the way, the same as two steps of 0.05 s.
    float t = 1.f - std::exp(-springStrength * Time::unscaledDeltaTime);
    Vec3 next = cur + (springTarget_ - cur) * t;
    // The approach alone would never quite arrive, so the last 0.01 is closed in one step and the
    // spring ends.
    if (Distance(next, springTarget_) < 0.01f) {
        next = springTarget_;
        springing_ = false;
    }
    Vec3 scale = transform().lossyScale();
    Vec3 d = next - cur;
    // The movement limit is lifted for this call. Otherwise a target off the allowed axis could
    // never be reached and the spring would not end.
    Movement saved = movement;
    movement = Movement::Unrestricted;
    // Multiplying by the scale cancels the division in MoveRelative.
    MoveRelative({d.x * scale.x, d.y * scale.y, 0});
    movement = saved;
}

void UICenterOnChild::CenterOn(Transform& target) {
    UIScrollView* sv = GetComponentInParent<UIScrollView>();
    UIPanel* p = sv ? sv->panel() : nullptr;
    if (!sv || !p) return;
    centered_ = &target;
    Rect region = p->finalClipRegion();
    // How far the target is from the middle of the visible region; the content must move by the
    // opposite. A child 120 to the right at scale 2 puts the spring target 60 to the left of the
    // present local x.
    Vec2 offset = Vec2(target.position()) - region.center();
    if (sv->movement == UIScrollView::Movement::Horizontal) offset.y = 0;
    if (sv->movement == UIScrollView::Movement::Vertical) offset.x = 0;
    Vec3 scale = sv->transform().lossyScale();
    Vec3 local(offset.x / (scale.x != 0 ? scale.x : 1), offset.y / (scale.y != 0 ? scale.y : 1), 0);
    sv->SpringTo(sv->transform().localPosition() - local);
}

void UICenterOnChild::Recenter() {
    UIScrollView* sv = GetComponentInParent<UIScrollView>();
    UIPanel* p = sv ? sv->panel() : nullptr;
    if (!p) return;
    Vec2 middle = p->finalClipRegion().center();
    Transform* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (Transform* c : transform().children()) {
        if (!c->gameObject().activeInHierarchy()) continue;
        float d = glm::length(Vec2(c->position()) - middle);
        // On equal distances the earlier sibling wins. With no active child nothing is centred.
        if (d < bestDist) {
            best = c;
            bestDist = d;
        }
    }
    if (best) CenterOn(*best);
}

void UIDragScrollView::OnDrag(Vec2 delta) {
    UIScrollView* sv = scrollView ? scrollView.get() : GetComponentInParent<UIScrollView>();
    if (sv) sv->Drag(delta);
}

void UIDragScrollView::OnPress(bool down) {
    UIScrollView* sv = scrollView ? scrollView.get() : GetComponentInParent<UIScrollView>();
    // Runs on every release, so a press without a drag also recentres.
    if (sv && !down) sv->DragFinished();
}

REGISTER_COMPONENT(UIScrollView, .Field("movement", &UIScrollView::movement)
                                     .Field("springStrength", &UIScrollView::springStrength));
REGISTER_COMPONENT(UICenterOnChild, );
REGISTER_COMPONENT(UIDragScrollView, .Field("scrollView", &UIDragScrollView::scrollView));

}  // namespace engine
