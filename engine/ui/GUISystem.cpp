/*
 * Frames each GUI pass: BeginGUI gives the waiting clicks to controls and resets the pass, Record
 * collects the controls as they are called, and EndGUI turns them into the finished list. Clicks
 * are tested against that list from the pass before, because the new controls are not known yet
 * when the pass begins. The ids, counted from 0 in each pass, carry the result over to the new
 * records.
 */
#include "engine/ui/GUISystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

GUISystem& GUISystem::Current() {
    return World::Current()->GetSystem<GUISystem>();
}

const GUIStyle* GUISkin::FindStyle(const std::string& n) const {
    for (const GUIStyle* s : {&label, &box, &button, &textField, &toggle, &horizontalSlider, &window})
        if (s->name == n) return s;
    return nullptr;
}

GUISkin& GUISystem::skin() {
    return pass.skin ? *pass.skin : defaultSkin_;
}

void GUISystem::BeginGUI(World&) {
    if (beganFrame_ == Time::frameCount) return;  // once per frame, even if systems are re-sorted meanwhile
    beganFrame_ = Time::frameCount;
    if (Input::GetMouseButtonDown(0)) {
        Vec3 m = Input::mousePosition();
        // Input counts y from the bottom and the GUI from the top: on a screen 600 high, 580
        // becomes 20.
        pendingClicks_.push_back({m.x, float(Screen::height()) - m.y});
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began)
            pendingClicks_.push_back({t.position.x, float(Screen::height()) - t.position.y});
    }
    pendingText_ += Input::inputString();

    // Each click goes to the topmost interactive control of the last pass under it.
    clickedIds_.clear();
    clicks_.clear();
    for (const Vec2& p : pendingClicks_) {
        const GUIRecord* best = nullptr;
        for (const auto& r : last_) {
            if (!r.interactive || !r.rect.Contains(p) || !r.clip.Contains(p)) continue;
            // The equal case lets the later record win: of controls with depths 0, 0 and 1 under
            // the point, the second is taken.
            if (!best || r.depth <= best->depth) best = &r;
        }
        if (!best) continue;
        clickedIds_.insert(best->id);
        clicks_.emplace_back(best->id, p);
        // Only a click on a text field moves the focus; one on another control leaves it alone.
        if (best->kind == GUIRecord::Kind::TextField) {
            focusedId = best->id;
            focusedName = best->controlName;
        }
    }
    // Clicks that hit nothing are dropped too, so they cannot reach a control that appears later.
    pendingClicks_.clear();
    typed = std::move(pendingText_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    pendingText_.clear();

    // Restarts the ids and drops groups that were left open.
    pass = Pass{};
    current_.clear();
}

void GUISystem::EndGUI(World&) {
    if (endedFrame_ == Time::frameCount) return;
    endedFrame_ = Time::frameCount;
    last_ = std::move(current_);
    current_.clear();
    typed.clear();
}

GUIRecord& GUISystem::Record(GUIRecord::Kind kind, const Rect& local, const std::string& text,
                             const GUIStyle* style, bool interactive) {
    GUIRecord r;
    r.kind = kind;
    Vec2 o = pass.offsets.empty() ? Vec2(0) : pass.offsets.back();
    r.rect = {local.x + o.x, local.y + o.y, local.width, local.height};
    // Outside any group a huge rectangle stands for no clipping, so the click test needs no
    // special case.
    r.clip = pass.clips.empty() ? Rect(-1e9f, -1e9f, 2e9f, 2e9f) : pass.clips.back();
    r.text = text;
    r.color = pass.color;
    r.depth = pass.depth;
    if (style) {
        r.style = style->name;
        r.fontSize = style->fontSize;
        r.alignment = style->alignment;
        r.color = pass.color * pass.contentColor * style->normal.textColor;
    }
    // The next record of any kind takes the name, even a label, so the name has to be set right
    // before its control.
    r.controlName = std::move(pass.nextName);
    pass.nextName.clear();
    // Disabled and plain records count as well, so disabling a control does not shift the ids
    // after it.
    r.id = pass.nextId++;
    r.interactive = interactive && pass.enabled;
    current_.push_back(std::move(r));
    // The reference points into a growing vector and is good only until the next Record call.
    return current_.back();
}

// With several clicks on one control the first counts; without one the centre is returned.
Vec2 GUISystem::ClickPoint(const GUIRecord& r) const {
    for (auto& [id, p] : clicks_)
        if (id == r.id) return p;
    return r.rect.center();
}

std::vector<GUIRecord> GUISystem::DrawOrder() const {
    std::vector<GUIRecord> out = last_;
    // Stable, so records of equal depth keep their call order and the last one ends up on top, as
    // in the click test.
    std::stable_sort(out.begin(), out.end(),
                     [](const GUIRecord& a, const GUIRecord& b) { return a.depth > b.depth; });
    return out;
}

// The first match wins, and the pointer lasts only until EndGUI replaces the list.
const GUIRecord* GUISystem::Find(const std::string& text) const {
    for (auto& r : last_)
        if (r.text == text) return &r;
    return nullptr;
}

}  // namespace engine
