/*
 * Reads a renderer's authored colours into a list parallel to its shared materials, and registers
 * that list and the renderer as fields, leaving out currentColor.
 */
#include "game/enemies/EnemyRendererMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

void EnemyRendererMaterials::CaptureColors() {
    if (!materialRenderer) return;
    const auto& shared = materialRenderer->sharedMaterials;
    // Filling the whole list first keeps index k matched to material k where the loop skips one.
    colorToFadeTo.assign(shared.size(), engine::Color(0.f, 0.f, 0.f, 0.f));
    for (size_t k = 0; k < shared.size(); ++k)
        if (shared[k] && shared[k]->HasProperty("_Color")) colorToFadeTo[k] = shared[k]->GetColor("_Color");
}

void EnemyRendererMaterials::Reflect(engine::FieldList<EnemyRendererMaterials>& f) {
    f.Field("materialRenderer", &EnemyRendererMaterials::materialRenderer)
        .Field("colorToFadeTo", &EnemyRendererMaterials::colorToFadeTo);
}

}  // namespace game
