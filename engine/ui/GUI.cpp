/*
 * Turns immediate-mode calls into records of the current GUISystem and answers them from input
 * sorted out before the pass began. Depth, colours, skin and group offsets live in the system's
 * pass and affect the calls made after they change. Clicks were matched to ids of the previous
 * pass, and ids follow the order of calls, so a click finds its control only if the controls
 * before it are the same in both passes.
 */
#include "engine/ui/GUI.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"

#include "engine/ui/GUISystem.h"

namespace engine {

// Looked up on each call, since the state belongs to the current world.
static GUISystem& G() {
    return GUISystem::Current();
}

int GUI::depth() {
    return G().pass.depth;
}
void GUI::SetDepth(int d) {
    G().pass.depth = d;
}
Color GUI::color() {
    return G().pass.color;
}
void GUI::SetColor(const Color& c) {
    G().pass.color = c;
}
Color GUI::backgroundColor() {
    return G().pass.backgroundColor;
}
void GUI::SetBackgroundColor(const Color& c) {
    G().pass.backgroundColor = c;
}
Color GUI::contentColor() {
    return G().pass.contentColor;
}
void GUI::SetContentColor(const Color& c) {
    G().pass.contentColor = c;
}
bool GUI::enabled() {
    return G().pass.enabled;
}
void GUI::SetEnabled(bool e) {
    G().pass.enabled = e;
}
GUISkin& GUI::skin() {
    return G().skin();
}
void GUI::SetSkin(std::shared_ptr<GUISkin> s) {
    G().pass.skin = std::move(s);
}

void GUI::Label(const Rect& r, const std::string& text) {
    Label(r, text, skin().label);
}
void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    G().Record(GUIRecord::Kind::Label, r, text, &style, false);
}
// A null image is still recorded, with an empty texture name, and so takes an id like any other.
void GUI::Label(const Rect& r, const std::shared_ptr<Texture>& image) {
    auto& rec = G().Record(GUIRecord::Kind::Texture, r, "", nullptr, false);
    rec.texture = image ? image->name : std::string();
}
void GUI::Box(const Rect& r, const std::string& text) {
    Box(r, text, skin().box);
}
void GUI::Box(const Rect& r, const std::string& text, const GUIStyle& style) {
    G().Record(GUIRecord::Kind::Box, r, text, &style, false);
}
bool GUI::Button(const Rect& r, const std::string& text) {
    return Button(r, text, skin().button);
}
bool GUI::Button(const Rect& r, const std::string& text, const GUIStyle& style) {
    auto& rec = G().Record(GUIRecord::Kind::Button, r, text, &style, true);
    // Clicked goes by id alone; the first test keeps a control that was disabled since the last
    // pass from taking a click that hit it there.
    return rec.interactive && G().Clicked(rec);
}
bool GUI::Button(const Rect& r, const std::shared_ptr<Texture>& image) {
    auto& rec = G().Record(GUIRecord::Kind::Button, r, "", &skin().button, true);
    rec.texture = image ? image->name : std::string();
    return rec.interactive && G().Clicked(rec);
}

std::string GUI::TextField(const Rect& r, const std::string& text, int maxLength) {
    return TextField(r, text, maxLength, skin().textField);
}
std::string GUI::TextField(const Rect& r, const std::string& text, int maxLength, const GUIStyle& style) {
    auto& g = G();
    auto& rec = g.Record(GUIRecord::Kind::TextField, r, text, &style, true);
    // A named field is known by its name and keeps the focus when its id shifts; an unnamed one
    // depends on its place in the pass.
    bool focused = (!rec.controlName.empty() && rec.controlName == g.focusedName) ||
                   (rec.controlName.empty() && rec.id == g.focusedId);
    // The length limit is not applied on this path: text that is already too long comes back whole
    // until the field is focused and enabled.
    if (!focused || !rec.interactive) return text;
    std::string out = text;
    // Characters apply in the order typed: a, backspace, b on "x" gives "xb". Line breaks are
    // dropped.
    for (char ch : g.typed) {
        if (ch == '\b') {
            if (!out.empty()) out.pop_back();
        } else if (ch != '\n' && ch != '\r') {
            out += ch;
        }
    }
    // Cuts only after all typed characters were applied; a negative maxLength means no limit.
    if (maxLength >= 0 && int(out.size()) > maxLength) out.resize(size_t(maxLength));
    if (out != text) g.cursor = int(out.size());
    // Lets the record show the new text in this pass already.
    rec.text = out;
    return out;
}

bool GUI::Toggle(const Rect& r, bool value, const std::string& text) {
    auto& rec = G().Record(GUIRecord::Kind::Toggle, r, text, &skin().toggle, true);
    // Nothing is stored here, so the caller has to pass the result back in on the next pass.
    return (rec.interactive && G().Clicked(rec)) ? !value : value;
}

float GUI::HorizontalSlider(const Rect& r, float value, float left, float right) {
    auto& rec = G().Record(GUIRecord::Kind::Slider, r, "", &skin().horizontalSlider, true);
    // The width test also guards the division below.
    if (!rec.interactive || !G().Clicked(rec) || rec.rect.width <= 0.f) return value;
    // Both positions are absolute. A click at x = 150 on a slider at 100 with width 200 gives t =
    // 0.25; from left = 10 to right = 0 that is 7.5.
    float t = Clamp01((G().ClickPoint(rec).x - rec.rect.x) / rec.rect.width);
    return left + (right - left) * t;
}

void GUI::DrawTexture(const Rect& r, const std::shared_ptr<Texture>& image, ScaleMode, bool) {
    auto& rec = G().Record(GUIRecord::Kind::Texture, r, "", nullptr, false);
    rec.texture = image ? image->name : std::string();
    rec.color = G().pass.color;
}

void GUI::BeginGroup(const Rect& r) {
    auto& p = G().pass;
    Vec2 o = p.offsets.empty() ? Vec2(0) : p.offsets.back();
    Rect abs(r.x + o.x, r.y + o.y, r.width, r.height);
    if (!p.clips.empty()) {
        const Rect& c = p.clips.back();
        // A nested group can only narrow the clip: inside a group covering x from 0 to 100, one at
        // 80 with width 50 is clipped to 80..100.
        abs = Rect::MinMax(std::max(abs.x, c.x), std::max(abs.y, c.y), std::min(abs.xMax(), c.xMax()),
                           std::min(abs.yMax(), c.yMax()));
    }
    // The origin is taken from r and not from the narrowed clip, so cutting off the left or top
    // does not move the content. Offsets and clips are pushed and popped together, which lets
    // EndGroup test just one of them.
    p.offsets.push_back(o + r.position());
    p.clips.push_back(abs);
}

void GUI::EndGroup() {
    auto& p = G().pass;
    if (p.offsets.empty()) return;
    p.offsets.pop_back();
    p.clips.pop_back();
}

Vec2 GUI::BeginScrollView(const Rect& position, const Vec2& scroll, const Rect& view) {
    // Kept between the start and the end of the content: a position past the end shows the end.
    const Vec2 most(std::max(view.width - position.width, 0.f), std::max(view.height - position.height, 0.f));
    // NaN needs its own case, as std::clamp would pass it through. With a view 250 high in a
    // position 100 high, the limit is 150, so a scroll of 400 becomes 150; content smaller than
    // the position stays at 0.
    auto limit = [](float v, float hi) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, hi); };
    const Vec2 at(limit(scroll.x, most.x), limit(scroll.y, most.y));
    BeginGroup(position);
    auto& p = G().pass;
    // Only the offset scrolls, the clip stays on position: outside other groups, with position.y =
    // 20, view.y = 0 and at.y = 50, content at 60 is drawn at 30.
    p.offsets.back() += Vec2(view.x, view.y) - at;
    return at;
}

void GUI::EndScrollView() {
    EndGroup();
}

void GUI::SetNextControlName(const std::string& n) {
    G().pass.nextName = n;
}
void GUI::FocusControl(const std::string& n) {
    G().focusedName = n;
    // Keeps an unnamed field from holding the focus beside the named one. Since ids start at 0, an
    // empty name leaves no field focused.
    G().focusedId = -1;
}
std::string GUI::GetNameOfFocusedControl() {
    return G().focusedName;
}
int GUI::cursorIndex() {
    return G().cursor;
}
void GUI::MoveCursorToEnd() {
    auto& g = G();
    // Goes by the last complete pass, so the cursor stays where it is if the field was not drawn
    // there.
    for (auto it = g.drawn().rbegin(); it != g.drawn().rend(); ++it)
        if (it->kind == GUIRecord::Kind::TextField && !g.focusedName.empty() &&
            it->controlName == g.focusedName)
            g.cursor = int(it->text.size());
}

void GUILayout::BeginArea(const Rect& r) {
    GUI::BeginGroup(r);
}
void GUILayout::BeginArea(const Rect& r, const std::string& styleName) {
    // Drawn before the group opens, so that r is read in the same outer coordinates for both. An
    // unknown style name skips the box but still opens the area.
    if (const GUIStyle* s = GUI::skin().FindStyle(styleName)) GUI::Box(r, "", *s);
    GUI::BeginGroup(r);
}
void GUILayout::EndArea() {
    GUI::EndGroup();
}

}  // namespace engine
