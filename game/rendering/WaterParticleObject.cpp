/*
 * Follows one object through water: OnWaterEnter starts the splash, wake, trail and wading sound,
 * Update keeps the effects above or below the object at surface height, and OnWaterExit undoes it
 * all. The water height handed over on entry is kept and used for every surface point until the
 * next entry. Sound and trail depend on a movement source, while splashes and wake do not.
 */
#include "game/rendering/WaterParticleObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "game/rendering/EffectSpawn.h"

namespace game {

REGISTER_COMPONENT(WaterParticleObject, .Field("movementSource", &WaterParticleObject::movementSource)
                                            .Field("minMoveDistance", &WaterParticleObject::minMoveDistance));

void WaterParticleObject::Awake() {
    // Decided once, so a source assigned after Awake does not count. Enter and exit also test the
    // reference itself, in case the source has gone since.
    hasMovementSource_ = bool(movementSource);
}

engine::Vec3 WaterParticleObject::SurfacePoint() const {
    const engine::Vec3 at = transform().position();
    // Takes x and z from the object and the height from the water, so effects stay on the surface
    // however deep the object is.
    return {at.x, waterHeight_, at.z};
}

void WaterParticleObject::Splash(const Clip& sound, const Template& effect) const {
    if (sound) engine::AudioSource::PlayClipAtPoint(sound, SurfacePoint());
    EffectSpawn::At(world(), effect, SurfacePoint());
}

void WaterParticleObject::OnWaterEnter(const Clip& splashInSound, const Clip& wadingSound,
                                       const Template& splashInEffect, const Template& wakeEffect,
                                       const Template& trailEffect, float waterHeight) {
    waterHeight_ = waterHeight;
    isInWater_ = true;
    const bool wades = hasMovementSource_ && movementSource;
    if (wades) {
        // Remembers the dry clip before it is overwritten, for OnWaterExit to put back.
        dryClip_ = movementSource->clip;
        movementSource->clip = wadingSound;
    }
    Splash(splashInSound, splashInEffect);
    wake_ = EffectSpawn::At(world(), wakeEffect, SurfacePoint());
    trail_ = wades ? EffectSpawn::At(world(), trailEffect, SurfacePoint()) : nullptr;
    // Makes the first Update measure movement from the point of entry, not from an old position.
    lastPosition_ = transform().position();
}

void WaterParticleObject::Update() {
    if (!isInWater_) return;
    const engine::Vec3 surface = SurfacePoint();
    if (wake_) wake_->transform().SetPosition(surface);
    if (!hasMovementSource_) return;
    const engine::Vec3 at = transform().position();
    if (trail_) {
        // The distance is per frame, so the speed needed depends on the frame rate: 0.1 at 60
        // frames a second means more than 6 metres a second.
        EffectSpawn::SetEmitting(*trail_, engine::Distance(at, lastPosition_) > minMoveDistance);
        trail_->transform().SetPosition(surface);
    }
    lastPosition_ = at;
}

void WaterParticleObject::OnWaterExit(const Clip& splashOutSound, const Template& splashOutEffect) {
    isInWater_ = false;
    if (hasMovementSource_ && movementSource) movementSource->clip = dryClip_;
    // Clearing the references stops this object from tracking effects that are now fading out.
    for (auto* effect : {&trail_, &wake_}) {
        if (*effect) EffectSpawn::FadeOut(**effect);
        *effect = nullptr;
    }
    // The height from the last entry is still held, so the leaving splash also lands on the
    // surface.
    Splash(splashOutSound, splashOutEffect);
}

}  // namespace game
