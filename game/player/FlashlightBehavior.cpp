/*
 * Runs the flashlight's battery, brightness and lens flare. Once the game data are ready, Update
 * refreshes the flare, drains power and passes the result to UpdateLevels, which scales the lights
 * and the glow. The glow material's alpha links the two halves: UpdateLevels writes it and
 * UpdateFlare reads it on a later frame.
 */
#include "game/player/FlashlightBehavior.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "game/core/GameDataManager.h"
#include "game/rendering/ShadowMapFlashlight.h"

namespace game {

REGISTER_COMPONENT(FlashlightBehavior,
                   .Field("unlimitedPower", &FlashlightBehavior::unlimitedPower)
                       .Field("power", &FlashlightBehavior::power)
                       .Field("flareStartAngle", &FlashlightBehavior::flareStartAngle)
                       .Field("viewCamera", &FlashlightBehavior::viewCamera)
                       .Field("shadowMapFlashlight", &FlashlightBehavior::shadowMapFlashlight)
                       .Field("fillLight", &FlashlightBehavior::fillLight)
                       .Field("mainLight", &FlashlightBehavior::mainLight)
                       .Field("glowRenderer", &FlashlightBehavior::glowRenderer)
                       .Field("secondGlowRenderer", &FlashlightBehavior::secondGlowRenderer)
                       .Field("lensFlare", &FlashlightBehavior::lensFlare)
                       .Field("flashlightObjects", &FlashlightBehavior::flashlightObjects));

namespace {
constexpr int kEasyDifficulty = 2;
constexpr int kSlowDrainDifficulty = 3;
// Power per second: a full 100 lasts 625 seconds at this rate and 1250 at the slow one.
constexpr float kFullRate = 0.16f;
constexpr float kSlowRate = 0.08f;
}  // namespace

void FlashlightBehavior::Awake() {
    Ins = this;
}

void FlashlightBehavior::OnApplicationQuit() {
    // Clears the shared reference only while it still points here, so another instance that has
    // replaced this one stays registered.
    if (Ins == this) Ins.reset();
}

// Switches visibility only; power and the discharge setting are untouched.
void FlashlightBehavior::SetLights(bool on) {
    if (shadowMapFlashlight) shadowMapFlashlight->renderFlashlight = on;
    if (fillLight) fillLight->SetEnabled(on);
    if (mainLight) mainLight->SetEnabled(on);
    SetFlashlightObjectsActive(on);
}

void FlashlightBehavior::SetFlashlightObjectsActive(bool active) {
    for (auto& obj : flashlightObjects)
        if (obj) obj->SetActive(active);
}

void FlashlightBehavior::Update() {
    // The difficulty is read once, on the first update with ready data, so a later change does not
    // alter the drain. Until then neither flare nor power is updated.
    if (!initialised_) {
        GameDataManager* data = GameDataManager::Ins.get();
        if (!data || !data->IsReady()) return;
        initialised_ = true;
        isEasyMode_ = data->gameDifficulty == kEasyDifficulty;
        slowDrain_ = data->gameDifficulty == kSlowDrainDifficulty;
    }
    if (isPlayerInTutorial) return;
    UpdateFlare();
    // Power is held at full, and returning here skips UpdateLevels, so the intensities stay as
    // they are.
    if (unlimitedPower || isEasyMode_) {
        power = 100.f;
        return;
    }
    if (dischargeEnabled_) {
        if (power > 0.f)
            power = std::max(0.f, power - engine::Time::deltaTime * (slowDrain_ ? kSlowRate : kFullRate));
        UpdateLevels();
    }
}

void FlashlightBehavior::UpdateFlare() {
    if (!lensFlare || !viewCamera) return;
    viewAngle = engine::Angle(transform().forward(), viewCamera->transform().forward());
    const float t = flareStartAngle;
    // The angle is at most 180, so t is below 180 in this branch and the division cannot be by
    // zero. With a start angle of 90, a view angle of 135 gives level 0.5, and looking straight
    // into the light gives 1.
    if (viewAngle > t) {
        flareLevel = (viewAngle - t) / (180.f - t);
        lensFlare->SetEnabled(true);
        lensFlare->color = engine::Color(flareLevel, flareLevel, flareLevel, 1.f);
        if (glowRenderer && glowRenderer->material())
            lensFlare->brightness = glowRenderer->material()->color().a;
    } else {
        lensFlare->SetEnabled(false);
    }
}

void FlashlightBehavior::UpdateLevels() {
    // Full brightness down to kDimmingPower, then linear to zero. At half of that power f is 0.5,
    // the fill light gets 0.125 and the glow alpha 0.375.
    const float f = power < kDimmingPower ? power / kDimmingPower : 1.f;
    if (shadowMapFlashlight) shadowMapFlashlight->intensity = f;
    if (fillLight) fillLight->intensity = f * 0.25f;
    if (mainLight) mainLight->intensity = f;
    if (!glowRenderer || !glowRenderer->material()) return;
    engine::Color c = glowRenderer->material()->color();
    c.a = f * 0.75f;
    glowRenderer->material()->SetColor(c);
    // The second glow takes the first one's whole colour, not just its alpha.
    if (secondGlowRenderer && secondGlowRenderer->material()) secondGlowRenderer->material()->SetColor(c);
}

}  // namespace game
