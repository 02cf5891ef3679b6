/*
 * Works out the pixel rectangles of screen texts and textures, and the size of text meshes. For
 * the two screen kinds the transform's position is a fraction of the screen, to which pixel
 * offsets are added; texts take their size from TextMetric and textures from the transform's
 * scale. The registrations at the end give the fields the names under which the registry knows
 * them.
 */
#include "engine/ui/GUIText.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

Rect GUIText::GetScreenRect() const {
    Vec3 p = transform().position();
    Vec2 size = TextMetric::Measure(text, fontSize, false, lineSpacing);
    // On a screen 800 wide, p.x = 0.5 with an offset of 10 gives 410.
    Vec2 at(p.x * float(Screen::width()) + pixelOffset.x, p.y * float(Screen::height()) + pixelOffset.y);
    // Steps from the anchored point to the corner where the rectangle starts, which depends on the
    // measured size.
    Vec2 corner = at + AnchorOffset(anchor, size);
    return {corner.x, corner.y, size.x, size.y};
}

Rect GUITexture::GetScreenRect() const {
    Vec3 p = transform().position();
    Vec3 s = transform().localScale();
    float sw = float(Screen::width()), sh = float(Screen::height());
    float w = s.x * sw, h = s.y * sh;
    // The position is the centre before the inset applies: on 800 pixels, p.x = 0.5 and s.x = 0.25
    // give a width of 200 starting at 300. The inset's width then moves only the far edge, and
    // with a scale of 0 the inset alone sets the size.
    return {p.x * sw - w * 0.5f + pixelInset.x, p.y * sh - h * 0.5f + pixelInset.y, w + pixelInset.width,
            h + pixelInset.height};
}

Vec2 TextMesh::size() const {
    // A characterSize of 10 keeps the measured size, 5 halves it.
    return TextMetric::Measure(text, fontSize, false, lineSpacing) * (characterSize / 10.f);
}

// The quoted names are separate from the members, so renaming a member leaves its registered name
// as it was.
REGISTER_COMPONENT(GUIText, .Field("text", &GUIText::text)
                                .Field("font", &GUIText::font)
                                .Field("fontSize", &GUIText::fontSize)
                                .Field("anchor", &GUIText::anchor)
                                .Field("alignment", &GUIText::alignment)
                                .Field("color", &GUIText::color)
                                .Field("pixelOffset", &GUIText::pixelOffset)
                                .Field("lineSpacing", &GUIText::lineSpacing));
REGISTER_COMPONENT(GUITexture, .Field("texture", &GUITexture::texture).Field("color", &GUITexture::color));
REGISTER_COMPONENT(TextMesh, .Field("text", &TextMesh::text)
                                 .Field("font", &TextMesh::font)
                                 .Field("fontSize", &TextMesh::fontSize)
                                 .Field("characterSize", &TextMesh::characterSize)
                                 .Field("lineSpacing", &TextMesh::lineSpacing)
                                 .Field("anchor", &TextMesh::anchor)
                                 .Field("alignment", &TextMesh::alignment)
                                 .Field("color", &TextMesh::color));

}  // namespace engine
