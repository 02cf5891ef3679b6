#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

// The screen shapes the menus lay out for, widest first: above 1.7, above 1.5, above 1.4, above 1.3, other.
// Float limits, so that 1700 x 1000 (exactly 1.7f) falls in the band above 1.5.
inline int AspectBand(float aspect) {
    if (aspect > 1.7f) return 0;
    if (aspect > 1.5f) return 1;
    if (aspect > 1.4f) return 2;
    if (aspect > 1.3f) return 3;
    return 4;
}

// Tenths of the aspect ratio: a layout is chosen again only when this changes. 0 for a ratio that is not a
// finite positive number.
inline int AspectKey(float aspect) {
    return aspect > 0.f && aspect < 1e6f ? int(aspect * 10.f) : 0;
}

// One frame of a layout that follows the aspect ratio: takes the widget of the layout's object (a warning
// when it has none), then the main camera, one of them a frame; afterwards returns the band to lay out for
// when the aspect's tenths changed, else -1.
template <class Widget>
int NextAspectBand(engine::Component& layout, engine::Ref<Widget>& widget,
                   engine::Ref<engine::Camera>& camera, int& aspectKey, const char* widgetName) {
    if (!widget) {
        widget = layout.GetComponent<Widget>();
        if (!widget)
            engine::Log::Warning("The layout on '" + layout.gameObject().name + "' needs a " + widgetName +
                                 " on its object");
        return -1;
    }
    if (!camera) {
        camera = engine::Camera::main();
        return -1;
    }
    const float aspect = camera->aspect();
    const int key = AspectKey(aspect);
    if (key == aspectKey) return -1;
    aspectKey = key;
    return AspectBand(aspect);
}

}  // namespace game
