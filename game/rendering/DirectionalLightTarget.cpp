/*
 * Takes the intensity its light has at start as the maximum, then on each update turns towards the
 * target and sets an intensity that falls with distance. Start has to run first, since Update
 * scales from the maximum recorded there.
 */
#include "game/rendering/DirectionalLightTarget.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"

namespace game {

REGISTER_COMPONENT(DirectionalLightTarget, .Field("findFaceTarget", &DirectionalLightTarget::findFaceTarget)
                                               .Field("target", &DirectionalLightTarget::target)
                                               .Field("lookAtTarget", &DirectionalLightTarget::lookAtTarget)
                                               .Field("range", &DirectionalLightTarget::range));

void DirectionalLightTarget::Start() {
    light_ = GetComponent<engine::Light>();
    maxIntensity_ = currentIntensity_ = light_ ? light_->intensity : 0.f;
    // The lookup by name replaces a target set in the scene, even with null when no such object
    // exists.
    if (findFaceTarget) {
        engine::SceneObject* face = world().Find("ZavuFaceLightTarget");
        target = face ? &face->transform() : nullptr;
    }
    if (!target) {
        engine::Log::Info("No target assigned! Disabling CharacterShadow script");
        SetEnabled(false);
    }
}

void DirectionalLightTarget::Update() {
    if (!target) return;
    if (lookAtTarget) transform().LookAt(*target);
    const float d = engine::Distance(transform().position(), target->position());
    // With maximum 1 and range 4, a target 1 away gives 1 - 1/4 = 0.75; one 4 away gives 0, which
    // the next line raises to 0.025.
    const float dimmed = range > 0.f ? maxIntensity_ - d / range * maxIntensity_ : kMinIntensity;
    // The maximum is applied last, so a light that starts below kMinIntensity is not raised above
    // its own start value.
    currentIntensity_ = std::min(std::max(dimmed, kMinIntensity), maxIntensity_);
    if (light_) light_->intensity = currentIntensity_;
}

}  // namespace game
