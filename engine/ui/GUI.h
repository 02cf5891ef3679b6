#pragma once
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/texture/Texture.h"
#include "engine/ui/GUIStyle.h"

namespace engine {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

// Immediate-mode GUI, called from OnGUI. Rectangles are in pixels from the top-left corner. Each frame has
// one GUI pass; what it draws is recorded (see GUISystem), and a click reaches the topmost control under it
// (lowest depth, then the last drawn), whose Button returns true in that frame's pass.
// Depth, colours, enabled and skin are reset at the start of each pass.
class GUI {
  public:
    static int depth();
    static void SetDepth(int d);
    static Color color();  // tints textures and text
    static void SetColor(const Color& c);
    static Color backgroundColor();
    static void SetBackgroundColor(const Color& c);
    static Color contentColor();
    static void SetContentColor(const Color& c);
    static bool enabled();
    static void SetEnabled(bool e);
    static GUISkin& skin();
    static void SetSkin(std::shared_ptr<GUISkin> s);  // null: the default skin

    static void Label(const Rect& r, const std::string& text);
    static void Label(const Rect& r, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& r, const std::shared_ptr<Texture>& image);
    static void Box(const Rect& r, const std::string& text);
    static void Box(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& r, const std::string& text);
    static bool Button(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& r, const std::shared_ptr<Texture>& image);
    static std::string TextField(const Rect& r, const std::string& text, int maxLength = -1);
    static std::string TextField(const Rect& r, const std::string& text, int maxLength,
                                 const GUIStyle& style);
    static bool Toggle(const Rect& r, bool value, const std::string& text);
    static float HorizontalSlider(const Rect& r, float value, float left, float right);
    static void DrawTexture(const Rect& r, const std::shared_ptr<Texture>& image,
                            ScaleMode mode = ScaleMode::StretchToFill, bool alphaBlend = true);

    // Groups and scroll views move the controls inside them and clip clicks to their rectangle.
    static void BeginGroup(const Rect& r);
    static void EndGroup();
    // Returns the scroll position limited to the content (viewRect beyond position), so a position past the
    // end shows the end.
    static Vec2 BeginScrollView(const Rect& position, const Vec2& scrollPosition, const Rect& viewRect);
    static void EndScrollView();

    static void SetNextControlName(const std::string& name);
    static void FocusControl(const std::string& name);
    static std::string GetNameOfFocusedControl();
    // The text cursor of the focused text field.
    static int cursorIndex();
    static void MoveCursorToEnd();
};

class GUILayout {
  public:
    static void BeginArea(const Rect& r);
    static void BeginArea(const Rect& r, const std::string& styleName);  // "box" draws a box first
    static void EndArea();
};

}  // namespace engine
