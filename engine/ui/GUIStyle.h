#pragma once
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/texture/Texture.h"
#include "engine/ui/TextMetric.h"

namespace engine {

struct GUIStyleState {
    Color textColor{1, 1, 1, 1};
    std::shared_ptr<Texture> background;
};

// How an immediate-mode control draws its text.
struct GUIStyle {
    std::string name;
    std::string font;
    int fontSize = 0;  // 0: the font's default
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    GUIStyleState normal, hover, active;

    GUIStyle() = default;
    explicit GUIStyle(std::string n) : name(std::move(n)) {}
};

// The styles of the immediate-mode controls.
struct GUISkin {
    std::string name = "default";
    std::string font;
    GUIStyle label{"label"};
    GUIStyle box{"box"};
    GUIStyle button{"button"};
    GUIStyle textField{"textfield"};
    GUIStyle toggle{"toggle"};
    GUIStyle horizontalSlider{"horizontalslider"};
    GUIStyle window{"window"};

    GUISkin() {
        box.alignment = TextAnchor::UpperCenter;
        button.alignment = TextAnchor::MiddleCenter;
        window.alignment = TextAnchor::UpperCenter;
    }
    // A style by its name ("label", "box", ...), or null.
    const GUIStyle* FindStyle(const std::string& styleName) const;
};

}  // namespace engine
