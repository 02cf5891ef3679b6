/*
 * Fades an enemy in by raising the alpha of its materials towards their authored values, and moves
 * its renderers to the chosen render layer. Awake prepares the colour lists and the countdown;
 * Update then stays idle until SetLayers marks the enemy visible. Once the countdown has run out,
 * the component disables itself.
 */
#include "game/enemies/EnemySpawnBehavior.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/rendering/GhostShadowEffect.h"

namespace game {

REGISTER_COMPONENT(EnemySpawnBehavior,
                   .Field("enableShadowPostProcess", &EnemySpawnBehavior::enableShadowPostProcess)
                       .Field("fadeIn", &EnemySpawnBehavior::fadeIn)
                       .Field("timeToFadeIn", &EnemySpawnBehavior::timeToFadeIn)
                       .Field("enemyRendererMaterials", &EnemySpawnBehavior::enemyRendererMaterials)
                       .Field("layerToFadeTo", &EnemySpawnBehavior::layerToFadeTo)
                       .Message("OnEnemySpawn", &EnemySpawnBehavior::OnEnemySpawn));

const char* EnemySpawnBehavior::LayerName(VisibilityLayer layer) {
    // Any value other than Enemy maps to the second name.
    return layer == VisibilityLayer::Enemy ? "Enemy" : "EnemyIgnoreShadows";
}

void EnemySpawnBehavior::Awake() {
    isVisible = false;
    timeToFadeInCur = timeToFadeIn;
    if (enableShadowPostProcess) {
        engine::Camera* camera = engine::Camera::main();
        if (auto* effect = camera ? camera->gameObject().GetComponent<GhostShadowEffect>() : nullptr) {
            effect->SetEnabled(true);
            effect->renderPostEffect = true;
        }
    }
    for (auto& record : enemyRendererMaterials) {
        if (!record.materialRenderer) continue;
        // A level file names the renderer only; its authored colours are read from its materials here.
        if (record.colorToFadeTo.size() != record.materialRenderer->sharedMaterials.size())
            record.CaptureColors();
        record.currentColor.assign(record.materialRenderer->materials().size(),
                                   engine::Color(0.f, 0.f, 0.f, 0.f));
    }
}

engine::Routine EnemySpawnBehavior::SetLayers() {
    isVisible = true;
    // Both flags are set before the wait, so the fade goes ahead even if the layer turns out not
    // to exist. Without fadeIn only the layer changes.
    fadeTheEnemy = fadeIn;
    co_await engine::NextFrame{};
    const int layer = engine::LayerMask::NameToLayer(LayerName(layerToFadeTo));
    if (layer < 0) {
        engine::Log::Warning(gameObject().name + ": there is no render layer named \"" +
                             LayerName(layerToFadeTo) + "\"; the enemy keeps its layer.");
        co_return;
    }
    for (const auto& record : enemyRendererMaterials)
        if (record.materialRenderer) record.materialRenderer->gameObject().SetLayer(layer);
}

void EnemySpawnBehavior::Update() {
    if (!isVisible || !fadeTheEnemy) return;
    // Tested before the step, so the last colours are written one Update before the component
    // switches off. A timeToFadeIn of 0 also ends here, before the division by it below.
    if (timeToFadeInCur <= 0.f) {
        fadeTheEnemy = false;
        SetEnabled(false);
        return;
    }
    const float step = engine::Time::deltaTime * engine::Time::timeScale();
    timeToFadeInCur = std::clamp(timeToFadeInCur - step, 0.f, timeToFadeIn);
    for (auto& record : enemyRendererMaterials) {
        if (!record.materialRenderer) continue;
        const auto& materials = record.materialRenderer->materials();
        for (size_t k = 0; k < materials.size(); ++k) {
            // The colour lists were sized in Awake, one from the shared materials and one from
            // materials(), so both bounds are checked against the current count.
            if (!materials[k] || k >= record.currentColor.size() || k >= record.colorToFadeTo.size())
                continue;
            // This alpha is the fade's progress, not the colour shown: with a timeToFadeIn of 2, a
            // step of 0.02 adds 0.01. The ratio below cancels out, so progress 0.2 on an authored
            // alpha of 0.5 writes 0.2, and that material reaches its authored alpha halfway
            // through the fade.
            record.currentColor[k].a += step / timeToFadeIn;
            tempColor = record.colorToFadeTo[k];
            const float authored = tempColor.a;
            // An authored alpha of 0 stays 0 (the ratio would be undefined).
            tempColor.a =
                authored > 0.f ? engine::Lerp(0.f, authored, record.currentColor[k].a / authored) : 0.f;
            materials[k]->SetColor("_Color", tempColor);
        }
    }
}

}  // namespace game
