/*
 * Writes the two enemy layer names into the engine's LayerMask by index.
 */
#include "game/rendering/RenderLayers.h"

#include "engine/core/Layers.h"

namespace game {

void NameRenderLayers() {
    engine::LayerMask::SetLayerName(8, "Enemy");
    engine::LayerMask::SetLayerName(9, "EnemyIgnoreShadows");
}

}  // namespace game
