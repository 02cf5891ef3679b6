/*
 * Decides where the selection goes on a directional move and which entry takes it at the start.
 * Next tries the current entry's explicit neighbour, then its constraint, then a search by
 * position among the enabled entries; null means there is nowhere to go. OnEnable uses the
 * selection held by the UI system, which UICamera's static functions reach.
 */
#include "engine/ui/UIKeyNavigation.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

static Vec2 DirVector(NavigateDirection d) {
    switch (d) {
        case NavigateDirection::Up:
            return {0, 1};
        case NavigateDirection::Down:
            return {0, -1};
        case NavigateDirection::Left:
            return {-1, 0};
        case NavigateDirection::Right:
        default:
            return {1, 0};
    }
}

SceneObject* UIKeyNavigation::Next(SceneObject* from, NavigateDirection dir) {
    World* w = World::Current();
    if (!w) return nullptr;
    auto entries = w->FindObjectsOfType<UIKeyNavigation>();
    std::erase_if(entries, [](UIKeyNavigation* k) { return !k->enabled(); });
    // An inactive object counts as no selection, so a move from a hidden menu lands on a start
    // entry. The component is read from the object and not from the filtered list, so a disabled
    // entry can still be left.
    UIKeyNavigation* cur =
        from && from->activeInHierarchy() ? from->GetComponent<UIKeyNavigation>() : nullptr;
    if (!cur) {
        for (auto* k : entries)
            if (k->startsSelected) return &k->gameObject();
        return entries.empty() ? nullptr : &entries.front()->gameObject();
    }
    const Ref<SceneObject>* explicitTarget = dir == NavigateDirection::Up     ? &cur->onUp
                                             : dir == NavigateDirection::Down ? &cur->onDown
                                             : dir == NavigateDirection::Left ? &cur->onLeft
                                                                              : &cur->onRight;
    // Checked before the constraint, so a Vertical entry can still move left to its onLeft. An
    // inactive neighbour is passed over and the rules below apply.
    if (*explicitTarget && (*explicitTarget)->activeInHierarchy()) return explicitTarget->get();
    const bool vertical = dir == NavigateDirection::Up || dir == NavigateDirection::Down;
    // Explicit entries never search; the other two constraints search along their own axis only.
    if (cur->constraint == Constraint::Explicit || (cur->constraint == Constraint::Vertical && !vertical) ||
        (cur->constraint == Constraint::Horizontal && vertical))
        return nullptr;
    const Vec2 d = DirVector(dir);
    const Vec2 here(cur->transform().position());
    SceneObject* best = nullptr;
    float bestDist = 0.f;
    for (auto* k : entries) {
        if (k == cur) continue;
        Vec2 v = Vec2(k->transform().position()) - here;
        float len = glm::length(v);
        // 0.7071 is the cosine of 45 degrees. An entry at (30, 20) from here is 36.06 away: for
        // Right the dot product is 0.83 and it qualifies, for Up it is 0.55 and it does not. The
        // length test comes first to avoid dividing by zero for entries at the same spot.
        if (len < 1e-4f || glm::dot(v / len, d) < 0.7071f) continue;
        // Strictly nearer, so on equal distances the entry found first stays.
        if (!best || len < bestDist) {
            best = &k->gameObject();
            bestDist = len;
        }
    }
    return best;
}

void UIKeyNavigation::OnEnable() {
    if (!startsSelected) return;
    SceneObject* sel = UICamera::selectedObject();
    // An active selection is kept, so enabling another start entry does not take it away.
    if (!sel || !sel->activeInHierarchy()) UICamera::SetSelectedObject(&gameObject());
}

REGISTER_COMPONENT(UIKeyNavigation, .Field("constraint", &UIKeyNavigation::constraint)
                                        .Field("onUp", &UIKeyNavigation::onUp)
                                        .Field("onDown", &UIKeyNavigation::onDown)
                                        .Field("onLeft", &UIKeyNavigation::onLeft)
                                        .Field("onRight", &UIKeyNavigation::onRight)
                                        .Field("startsSelected", &UIKeyNavigation::startsSelected));
REGISTER_COMPONENT(UICamera, .Field("eventReceiverMask", &UICamera::eventReceiverMask)
                                 .Field("useMouse", &UICamera::useMouse)
                                 .Field("useTouch", &UICamera::useTouch)
                                 .Field("useKeyboard", &UICamera::useKeyboard));

}  // namespace engine
