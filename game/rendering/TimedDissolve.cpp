/*
 * Counts amount up by scaled frame time and writes it to the renderer's first material. At the
 * default speed a run takes about 15 seconds, and any overshoot past the wrap is dropped.
 */
#include "game/rendering/TimedDissolve.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_COMPONENT(TimedDissolve, .Field("speed", &TimedDissolve::speed));

void TimedDissolve::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer && renderer->material()) material_ = renderer->materials().front();
}

void TimedDissolve::Update() {
    amount += engine::Time::deltaTime * speed;
    if (amount >= kWrapAt) amount = 0.f;
    if (material_) material_->SetFloat("_Amount", amount);
}

}  // namespace game
