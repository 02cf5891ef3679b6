/*
 * The bars start moving once the game data manager and the player are ready. From then on each
 * frame eases energy and stamina from the cached PlayerHealth toward their targets and picks the
 * tints from the same pass. Until that handover Update returns at once, so the bars keep the
 * values they were given.
 */
#include "game/ui/DynamicHudStatusBars.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameDataManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(DynamicHudStatusBars, .Field("energyBar", &DynamicHudStatusBars::energyBar)
                                             .Field("staminaBar", &DynamicHudStatusBars::staminaBar)
                                             .Field("staminaBar2", &DynamicHudStatusBars::staminaBar2));

namespace {
const engine::Color kWhite(1.f, 1.f, 1.f, 1.f);
const engine::Color kRed(1.f, 0.f, 0.f, 1.f);
const engine::Color kBlue(0.f, 0.f, 1.f, 1.f);

void Tint(engine::UISlider& bar, const engine::Color& color) {
    if (bar.foregroundWidget) bar.foregroundWidget->color = color;
}
}  // namespace

void DynamicHudStatusBars::Start() {
    StartWhenReady(*this, static_cast<bool>(GameDataManager::Ins),
                   PlayerStates::Ins && PlayerStates::Ins->isReady(), PlayerStates::OnReady,
                   &DynamicHudStatusBars::OnPlayerReady);
}

void DynamicHudStatusBars::OnPlayerReady() {
    // Removed first, so a later OnReady does not run this set-up again.
    PlayerStates::OnReady.Remove(this, &DynamicHudStatusBars::OnPlayerReady);
    health_ = PlayerHealth::Ins;
    isReady_ = true;
    Update();
}

void DynamicHudStatusBars::Update() {
    if (!isReady_ || !health_) return;
    // Real time, so the bars keep their pace in slow motion and while paused.
    const float k = std::clamp(engine::Time::unscaledDeltaTime * 2.f, 0.f, 1.f);
    if (energyBar) {
        // The step starts from the value on display, so the bar slows as it nears its target: at
        // 0.1 s per frame k is 0.2, and a full bar with energy 50 goes from 1.0 to 0.9. A frame of
        // half a second or more lands on the target.
        energyBar->SetValue(engine::Lerp(energyBar->value(), health_->energy / 100.f, k));
        // Tested on the eased value, so the tint follows what the player sees: a threshold of 30
        // turns the bar red below 0.29.
        const bool critical = energyBar->value() < (health_->criticalThreshold - 1) / 100.f;
        Tint(*energyBar, critical ? kRed : kWhite);
    }
    const bool invincible = health_->GetInvincibilityTimer() > 0.f;
    for (const auto& bar : {staminaBar, staminaBar2}) {
        if (!bar) continue;
        // The first bar is eased before the second copies it, which keeps the two identical. The
        // second eases by itself only when there is no first.
        if (bar == staminaBar || !staminaBar)
            bar->SetValue(engine::Lerp(bar->value(), health_->stamina / 100.f, k));
        else
            bar->SetValue(staminaBar->value());
        Tint(*bar, invincible ? kBlue : kWhite);
    }
}

}  // namespace game
