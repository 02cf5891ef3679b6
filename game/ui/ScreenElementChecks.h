#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/GUIText.h"

namespace game {

// What the screen-fitting components take when they start: their screen text and the main camera; a missing
// one is a warning and switches the component off.
inline engine::GUIText* TakeScreenText(engine::Component& c) {
    auto* text = c.GetComponent<engine::GUIText>();
    if (!text) {
        engine::Log::Warning("No GUIText component found on '" + c.gameObject().name +
                             "', please add one, disabling component now!");
        c.SetEnabled(false);
    }
    return text;
}

inline constexpr const char* kNoMainCameraTagged =
    "No Main Camera found in this scene, please tag it properly, disabling component now!";

inline engine::Camera* TakeMainCamera(engine::Component& c, const char* warning = kNoMainCameraTagged) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning(warning);
        c.SetEnabled(false);
    }
    return camera;
}

// The middle of the screen in viewport units, at the element's own depth.
inline void CenterOnScreen(engine::Transform& t) {
    t.SetPosition({0.5f, 0.5f, t.position().z});
}

}  // namespace game
