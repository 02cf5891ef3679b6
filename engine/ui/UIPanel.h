#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Rect.h"

namespace engine {

// Groups widgets: its alpha multiplies theirs, and with clipping on only what lies inside its region
// (baseClipRegion centre and size, moved by clipOffset) is shown and can be hit.
class UIPanel : public Component {
  public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };
    float alpha = 1.f;
    int depth = 0;
    Clipping clipping = Clipping::None;
    Vec4 baseClipRegion{0, 0, 300, 200};  // cx, cy, width, height
    Vec2 clipOffset{0, 0};
    Vec2 clipSoftness{4, 4};

    float finalAlpha() const;  // times the panels above
    UIPanel* parentPanel() const;
    bool clips() const { return clipping == Clipping::SoftClip; }
    Rect finalClipRegion() const;  // in UI space
    // Inside this panel's region and all clipping panels above it.
    bool IsVisible(const Vec2& uiPoint) const;
    bool IsVisible(const Rect& uiRect) const;
};

}  // namespace engine
