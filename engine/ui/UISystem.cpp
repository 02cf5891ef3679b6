/*
 * Turns touches, mouse and keys into toolkit events, and backs UICamera's static functions with
 * the hover, selection and pointer state. BeginFrame polls the input and calls Pointer, Hover,
 * Navigate and Submit. These find their object through Raycast, UIKeyNavigation or the current
 * selection, and deliver through Notify. A press remembers the object it began on, so its later
 * moves and release go there wherever the pointer is by then.
 */
#include "engine/ui/UISystem.h"

#include <typeindex>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIKeyNavigation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UISystem& UISystem::Current() {
    // Needs a current world, and so do the UICamera functions that come through here.
    return World::Current()->GetSystem<UISystem>();
}

// ---- UICamera statics

SceneObject* UICamera::hoveredObject() {
    return UISystem::Current().hovered();
}
void UICamera::SetHoveredObject(SceneObject* o) {
    UISystem::Current().SetHovered(o);
}
SceneObject* UICamera::selectedObject() {
    return UISystem::Current().selected();
}
void UICamera::SetSelectedObject(SceneObject* o) {
    UISystem::Current().SetSelected(o);
}
ControlScheme UICamera::currentScheme() {
    return UISystem::Current().scheme;
}
void UICamera::SetCurrentScheme(ControlScheme s) {
    UISystem::Current().scheme = s;
}
Vec2 UICamera::lastEventPosition() {
    return UISystem::Current().lastPosition;
}

Vec2 UICamera::ScreenToUI(const Vec2& p) {
    // On an 800 by 600 screen, pixel (400, 300) becomes (0, 0) and pixel (0, 0) becomes (-400,
    // -300).
    return p - Vec2(float(Screen::width()), float(Screen::height())) * 0.5f;
}
Vec2 UICamera::UIToScreen(const Vec2& p) {
    return p + Vec2(float(Screen::width()), float(Screen::height())) * 0.5f;
}

// Decides whether an object can be hit at all: it needs an enabled toolkit handler, or an enabled
// component whose registered messages include OnClick or OnPress. Handling only other messages,
// such as OnHover, is not enough.
static bool HasReceiver(const SceneObject& obj) {
    for (auto& c : obj.components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (dynamic_cast<UIEventHandler*>(c.get())) return true;
        // typeid on a reference to a polymorphic object yields its actual class, which is the key
        // the registry is searched by.
        const Component& dynamicComp = *c;
        if (auto* t = Registry::Find(std::type_index(typeid(dynamicComp))))
            if (t->messages.count("OnClick") || t->messages.count("OnPress")) return true;
    }
    return false;
}

void UICamera::Notify(SceneObject* obj, const std::string& event, const std::any& arg) {
    if (!obj || !obj->IsAlive()) return;
    Ref<SceneObject> guard(obj);
    // Handlers may add or destroy components, so the receivers are collected first and each one is
    // tested again just before its call.
    std::vector<Ref<Component>> list;
    for (auto& c : obj->components())
        if (c->IsAlive() && dynamic_cast<UIEventHandler*>(c.get())) list.emplace_back(c.get());
    for (auto& r : list) {
        if (!r || !r->enabled()) continue;
        auto* h = dynamic_cast<UIEventHandler*>(r.get());
        // The argument must hold exactly the type the event expects, bool or Vec2; std::any_cast
        // throws on any other.
        World::SafeCall(*r, event.c_str(), [&] {
            if (event == "OnClick")
                h->OnClick();
            else if (event == "OnPress")
                h->OnPress(std::any_cast<bool>(arg));
            else if (event == "OnHover")
                h->OnHover(std::any_cast<bool>(arg));
            else if (event == "OnSelect")
                h->OnSelect(std::any_cast<bool>(arg));
            else if (event == "OnDrag")
                h->OnDrag(std::any_cast<Vec2>(arg));
            else if (event == "OnDragEnd")
                h->OnDragEnd();
        });
    }
    // A handler above may have destroyed the object, so the reference is tested before the message
    // goes out.
    if (guard) guard->SendMessage(event, arg);
}

SceneObject* UICamera::Raycast(const Vec2& screenPoint) {
    World* w = World::Current();
    if (!w) return nullptr;
    uint32_t mask = LayerMask::Everything;
    // Without an enabled event camera every layer receives events.
    if (auto* cam = w->FindObjectOfType<UICamera>(); cam && cam->enabled()) mask = cam->eventReceiverMask;
    const Vec2 p = ScreenToUI(screenPoint);
    SceneObject* best = nullptr;
    std::pair<int, int> bestDepth{0, 0};
    for (SceneObject* o : w->objects()) {
        if (!o->IsAlive() || !o->activeInHierarchy() || !LayerMask(mask).Contains(o->layer())) continue;
        UIWidget* wd = o->GetComponent<UIWidget>();
        if (!wd || !wd->enabled() || !wd->worldRect().Contains(p) || !HasReceiver(*o)) continue;
        UIPanel* panel = wd->panel();
        // A widget scrolled out of its panel's clip region cannot be hit there.
        if (panel && !panel->IsVisible(p)) continue;
        // Pairs compare the panel's depth first and the widget's second, so panel 2 with widget 0
        // beats panel 1 with widget 9. A widget without a panel counts as panel depth 0. On equal
        // depths the later object in the world's list wins.
        std::pair<int, int> d{panel ? panel->depth : 0, wd->depth};
        if (!best || d >= bestDepth) {
            best = o;
            bestDepth = d;
        }
    }
    return best;
}

// ---- routing

void UISystem::SetHovered(SceneObject* obj) {
    if (hovered_.get() == obj) return;
    Ref<SceneObject> old = hovered_;
    // Stored before anyone is told, so handlers that ask for the hovered object get the new one.
    // The old object hears of it first. SetSelected follows the same order.
    hovered_ = obj;
    if (old) UICamera::Notify(old.get(), "OnHover", false);
    if (obj) UICamera::Notify(obj, "OnHover", true);
}

void UISystem::SetSelected(SceneObject* obj) {
    if (selected_.get() == obj) return;
    Ref<SceneObject> old = selected_;
    selected_ = obj;
    if (old) UICamera::Notify(old.get(), "OnSelect", false);
    if (obj) UICamera::Notify(obj, "OnSelect", true);
}

void UISystem::Hover(const Vec2& screenPoint) {
    lastPosition = UICamera::ScreenToUI(screenPoint);
    SetHovered(UICamera::Raycast(screenPoint));
}

// Follows one pointer from Down to Up or Cancel under its id: the finger id for touches, -1 for
// the mouse.
void UISystem::Pointer(int id, Phase phase, const Vec2& screenPoint, ControlScheme s) {
    scheme = s;
    lastPosition = UICamera::ScreenToUI(screenPoint);
    if (phase == Phase::Down) {
        Press& p = presses_[id];
        // Clears what an earlier press with the same id may have left, including its dragging
        // flag.
        p = Press{};
        p.object = UICamera::Raycast(screenPoint);
        p.start = p.last = screenPoint;
        // A finger does not hover before it touches, so the press itself sets the hover; the
        // release below clears it.
        if (s == ControlScheme::Touch) SetHovered(p.object.get());
        // A press on empty space leaves the selection as it was.
        if (p.object) {
            SetSelected(p.object.get());
            UICamera::Notify(p.object.get(), "OnPress", true);
        }
        return;
    }
    auto it = presses_.find(id);
    // Moves and releases without a recorded Down are ignored.
    if (it == presses_.end()) return;
    Press& p = it->second;
    if (phase == Phase::Move) {
        Vec2 delta = screenPoint - p.last;
        p.last = screenPoint;
        float threshold = s == ControlScheme::Touch ? touchDragThreshold : dragThreshold;
        // Once set, dragging lasts until release, even if the pointer returns to its start. The
        // distance before the threshold is not made up for: with a threshold of 10 and two moves
        // of 6 in one direction, the first sends nothing and the second sends a delta of 6.
        if (!p.dragging && Distance(screenPoint, p.start) > threshold) p.dragging = true;
        if (p.dragging && p.object && (delta.x != 0.f || delta.y != 0.f))
            UICamera::Notify(p.object.get(), "OnDrag", delta);
        return;
    }
    // Copied and erased before any handler runs, so a handler that feeds in new pointer events
    // finds this press already finished.
    Press done = p;
    presses_.erase(it);
    if (!done.object) return;
    UICamera::Notify(done.object.get(), "OnPress", false);
    if (done.dragging) UICamera::Notify(done.object.get(), "OnDragEnd");
    // A click needs a real release, no drag, and the same object still on top. The raycast comes
    // after OnPress(false), so an object which that handler hid gets no click.
    if (phase == Phase::Up && !done.dragging && UICamera::Raycast(screenPoint) == done.object.get())
        UICamera::Notify(done.object.get(), "OnClick");
    // Clears the hover only if it is still on this object; a handler may have moved it elsewhere.
    if (s == ControlScheme::Touch && hovered_ == done.object.get()) SetHovered(nullptr);
}

void UISystem::Navigate(NavigateDirection dir) {
    scheme = ControlScheme::Controller;
    SceneObject* next = UIKeyNavigation::Next(selected_.get(), dir);
    // With nowhere to go the selection stays.
    if (next) SetSelected(next);
}

void UISystem::Submit() {
    scheme = ControlScheme::Controller;
    // Goes straight to the selected object without a raycast, so its place on screen does not
    // matter.
    if (selected_) UICamera::Notify(selected_.get(), "OnClick");
}

void UISystem::BeginFrame(World& w) {
    if (frame_ == Time::frameCount) return;  // once per frame, even if systems are re-sorted meanwhile
    frame_ = Time::frameCount;
    UICamera* cam = w.FindObjectOfType<UICamera>();
    if (cam && !cam->enabled()) cam = nullptr;
    // Without an enabled event camera all three kinds of input are on.
    const bool touch = !cam || cam->useTouch, mouse = !cam || cam->useMouse, keys = !cam || cam->useKeyboard;
    if (touch) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            Phase ph = t.phase == TouchPhase::Began      ? Phase::Down
                       : t.phase == TouchPhase::Ended    ? Phase::Up
                       : t.phase == TouchPhase::Canceled ? Phase::Cancel
                                                         : Phase::Move;
            // A resting finger would otherwise pass as a Move, to which the conversion above maps
            // it.
            if (t.phase == TouchPhase::Stationary) continue;
            Pointer(t.fingerId, ph, t.position, ControlScheme::Touch);
        }
    }
    if (mouse) {
        Vec2 m(Input::mousePosition());
        bool moved = m != mouseLast_;
        mouseLast_ = m;
        // At most one pointer call per frame: a button change takes precedence over a move and
        // carries the new position itself.
        if (Input::GetMouseButtonDown(0))
            Pointer(-1, Phase::Down, m, ControlScheme::Mouse);
        else if (Input::GetMouseButtonUp(0))
            Pointer(-1, Phase::Up, m, ControlScheme::Mouse);
        else if (moved && Input::GetMouseButton(0))
            Pointer(-1, Phase::Move, m, ControlScheme::Mouse);
        // Only real movement updates the hover and claims the control scheme, so a mouse at rest
        // does not take it back from the keys.
        if (moved) {
            scheme = ControlScheme::Mouse;
            Hover(m);
        }
    }
    if (keys) {
        // The tests are independent and run in order: Up and Right in one frame make two moves,
        // the second from where the first ended, and Return then submits the final selection.
        if (Input::GetKeyDown(KeyCode::UpArrow)) Navigate(NavigateDirection::Up);
        if (Input::GetKeyDown(KeyCode::DownArrow)) Navigate(NavigateDirection::Down);
        if (Input::GetKeyDown(KeyCode::LeftArrow)) Navigate(NavigateDirection::Left);
        if (Input::GetKeyDown(KeyCode::RightArrow)) Navigate(NavigateDirection::Right);
        if (Input::GetKeyDown(KeyCode::Return)) Submit();
    }
}

}  // namespace engine
