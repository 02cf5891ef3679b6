/*
 * Copies the positions of two transforms into points 0 and 1 of the line on the same object, at
 * Start and then on each update.
 */
#include "game/rendering/LineRendererRaySetup.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace game {

REGISTER_COMPONENT(LineRendererRaySetup, .Field("startPoint", &LineRendererRaySetup::startPoint)
                                             .Field("endPoint", &LineRendererRaySetup::endPoint));

void LineRendererRaySetup::Start() {
    if (!startPoint || !endPoint) {
        // line_ stays null on this path, so Place returns at once.
        SetEnabled(false);
        return;
    }
    line_ = GetComponent<engine::LineRenderer>();
    Place();
}

void LineRendererRaySetup::Update() {
    Place();
}

void LineRendererRaySetup::Place() {
    // The public points can be cleared after Start; the line then keeps its last positions.
    if (!line_ || !startPoint || !endPoint) return;
    line_->SetPosition(0, startPoint->position());
    line_->SetPosition(1, endPoint->position());
}

}  // namespace game
