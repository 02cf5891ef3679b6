#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/texture/Texture.h"
#include "engine/ui/TextMetric.h"

namespace engine {

// Screen-space text. The transform's position is in viewport units (0..1 from the bottom-left; z orders
// elements), the rectangle comes from the fixed text metric.
class GUIText : public Component {
  public:
    std::string text;
    std::string font;
    int fontSize = 0;  // 0: the metric's default
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color{1, 1, 1, 1};
    Vec2 pixelOffset{0, 0};
    float lineSpacing = 1.f;

    Rect GetScreenRect() const;  // pixels from the bottom-left
};

// A screen-space image: position and scale in viewport units, pixelInset added in pixels.
class GUITexture : public Component {
  public:
    std::shared_ptr<Texture> texture;
    Color color{0.5f, 0.5f, 0.5f, 0.5f};
    Rect pixelInset{0, 0, 0, 0};

    Rect GetScreenRect() const;
};

// Text placed in the world.
class TextMesh : public Component {
  public:
    std::string text;
    std::string font;
    int fontSize = 0;
    float characterSize = 1.f;
    float lineSpacing = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color{1, 1, 1, 1};

    Vec2 size() const;  // in world units: the metric's size times characterSize / 10
};

}  // namespace engine
