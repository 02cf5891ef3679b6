#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/texture/Texture.h"
#include "engine/ui/TextMetric.h"

namespace engine {

class UIPanel;

// Base of everything the toolkit draws. Positions are in UI units (screen pixels, origin at the screen
// centre, +y up) taken from the transform; the pivot is a fraction of the size (0.5, 0.5 is the centre).
class UIWidget : public Component {
  public:
    Color color{1, 1, 1, 1};
    int depth = 0;
    int width = 100;
    int height = 100;
    Vec2 pivot{0.5f, 0.5f};

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Own alpha times the alphas of the panels above it.
    float finalAlpha() const;
    UIPanel* panel() const;  // the nearest panel on this object or above
    // Rectangle in UI space, scaled by the transform.
    Rect worldRect() const;
    // Enabled, in an active object, not fully transparent, and inside its panels' clipping.
    bool isVisible() const;

    void Awake() override;  // makes sure the world routes input to widgets
};

// Text with colour markup ("[RRGGBB]" ... "[-]"), stored as given and measured with the fixed metric.
class UILabel : public UIWidget {
  public:
    std::string text;
    int fontSize = 16;
    std::string font;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool supportEncoding = true;

    std::string processedText() const;  // without markup when encoding is on
    Vec2 printedSize() const;
};

// An image from a sprite atlas, by name.
class UISprite : public UIWidget {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    std::string atlas;
    std::string spriteName;
    Type type = Type::Simple;
    float fillAmount = 1.f;
};

// A texture drawn as a widget.
class UITexture : public UIWidget {
  public:
    std::shared_ptr<Texture> mainTexture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
