/*
 * Computes the effective alpha, rectangle and visibility of widgets and panels on demand from the
 * transform hierarchy. None of these results is stored here, so a moved or faded parent shows in
 * the next query. A widget asks its nearest panel, and the panel goes up through its parent
 * panels, multiplying alphas and testing each clip region. The registrations at the end bind field
 * names to members.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ColorMarkup.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UIWidget::Awake() {
    // Created here, not in the middle of a frame phase.
    world().GetSystem<InputSystem>();
    world().GetSystem<RenderSystem>();
    world().GetSystem<UISystem>();
}

UIPanel* UIWidget::panel() const {
    return GetComponentInParent<UIPanel>();
}

float UIWidget::finalAlpha() const {
    UIPanel* p = panel();
    return color.a * (p ? p->finalAlpha() : 1.f);
}

// The position marks the pivot, not a corner: at x 10 with width 100, scale 2 and pivot 0.5, w is
// 200 and the left edge is 10 - 100 = -90.
Rect UIWidget::worldRect() const {
    Vec3 pos = transform().position();
    Vec3 scale = transform().lossyScale();
    float w = float(width) * scale.x, h = float(height) * scale.y;
    return {pos.x - pivot.x * w, pos.y - pivot.y * h, w, h};
}

bool UIWidget::isVisible() const {
    // The product of alphas counts as transparent below 0.001, so a widget at 0.02 under a panel
    // at 0.04 (0.0008) is hidden.
    if (!isActiveAndEnabled() || finalAlpha() < 0.001f) return false;
    UIPanel* p = panel();
    return !p || p->IsVisible(worldRect());
}

std::string UILabel::processedText() const {
    return supportEncoding ? StripMarkup(text) : text;
}

Vec2 UILabel::printedSize() const {
    return TextMetric::Measure(text, fontSize, supportEncoding);
}

float UIPanel::finalAlpha() const {
    UIPanel* p = parentPanel();
    return alpha * (p ? p->finalAlpha() : 1.f);
}

// The search starts at the parent transform because GetComponentInParent also looks at the object
// itself. It would return this panel again, and the recursion in finalAlpha and the loops in
// IsVisible would not end.
UIPanel* UIPanel::parentPanel() const {
    Transform* t = transform().parent();
    return t ? t->gameObject().GetComponentInParent<UIPanel>() : nullptr;
}

// baseClipRegion holds the centre in x, y and the size in z, w, all before scaling; clipOffset
// shifts the centre. With position 0, centre 10, offset 5, width 100 and scale 2, the centre is
// 30, the width 200 and the left edge -70.
Rect UIPanel::finalClipRegion() const {
    Vec3 pos = transform().position();
    Vec3 scale = transform().lossyScale();
    float w = baseClipRegion.z * scale.x, h = baseClipRegion.w * scale.y;
    float cx = pos.x + (baseClipRegion.x + clipOffset.x) * scale.x;
    float cy = pos.y + (baseClipRegion.y + clipOffset.y) * scale.y;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

bool UIPanel::IsVisible(const Vec2& p) const {
    for (const UIPanel* panel = this; panel; panel = panel->parentPanel())
        if (panel->clips() && !panel->finalClipRegion().Contains(p)) return false;
    return true;
}

bool UIPanel::IsVisible(const Rect& r) const {
    for (const UIPanel* panel = this; panel; panel = panel->parentPanel())
        if (panel->clips() && !panel->finalClipRegion().Overlaps(r)) return false;
    return true;
}

REGISTER_COMPONENT(UIWidget, .Field("color", &UIWidget::color)
                                 .Field("depth", &UIWidget::depth)
                                 .Field("width", &UIWidget::width)
                                 .Field("height", &UIWidget::height)
                                 .Field("pivot", &UIWidget::pivot));
REGISTER_COMPONENT(UILabel, .Base<UIWidget>()
                                .Field("text", &UILabel::text)
                                .Field("fontSize", &UILabel::fontSize)
                                .Field("font", &UILabel::font)
                                .Field("alignment", &UILabel::alignment)
                                .Field("supportEncoding", &UILabel::supportEncoding));
REGISTER_COMPONENT(UISprite, .Base<UIWidget>()
                                 .Field("atlas", &UISprite::atlas)
                                 .Field("spriteName", &UISprite::spriteName)
                                 .Field("type", &UISprite::type)
                                 .Field("fillAmount", &UISprite::fillAmount));
REGISTER_COMPONENT(UITexture, .Base<UIWidget>().Field("mainTexture", &UITexture::mainTexture));
REGISTER_COMPONENT(UIPanel, .Field("alpha", &UIPanel::alpha)
                                .Field("depth", &UIPanel::depth)
                                .Field("clipping", &UIPanel::clipping)
                                .Field("baseClipRegion", &UIPanel::baseClipRegion)
                                .Field("clipOffset", &UIPanel::clipOffset));

}  // namespace engine
