/*
 * Steps through the camera list on a button press or a Next message, leaving at most the current
 * camera enabled.
 */
#include "game/cutscenes/CameraController.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"

namespace game {

REGISTER_COMPONENT(CameraController, .Field("cameras", &CameraController::cameras)
                                         .Field("current", &CameraController::current)
                                         .Message("Next", &CameraController::Next));

void CameraController::Next() {
    if (cameras.empty()) return;
    // Wraps to 0 after the last entry and also from a negative index: with three cameras, 2 and -1
    // both lead to 0.
    current = current + 1 >= int(cameras.size()) || current < 0 ? 0 : current + 1;
    for (const auto& camera : cameras)
        if (camera) camera->SetEnabled(false);
    // An empty slot leaves all listed cameras off until the next step.
    if (cameras[size_t(current)]) cameras[size_t(current)]->SetEnabled(true);
}

void CameraController::OnGUI() {
    const float x = float(engine::Screen::width()) / 2.3f;
    const float y = float(engine::Screen::height()) / 1.15f;
    if (engine::GUI::Button(engine::Rect{x, y, 150.f, 40.f}, "NEXT")) Next();
}

}  // namespace game
