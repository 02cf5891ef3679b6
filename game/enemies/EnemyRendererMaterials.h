#pragma once
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Renderer;
}

namespace game {

// One renderer of an enemy with the authored "_Color" of each of its shared materials, and the fade's
// progress per material in the alpha of currentColor.
struct EnemyRendererMaterials {
    engine::Ref<engine::Renderer> materialRenderer;
    std::vector<engine::Color> colorToFadeTo;
    std::vector<engine::Color> currentColor;

    // Takes the authored colours from the renderer's shared materials (transparent black for a missing
    // material or one without "_Color"); nothing without a renderer.
    void CaptureColors();

    static void Reflect(engine::FieldList<EnemyRendererMaterials>& f);
};

}  // namespace game
