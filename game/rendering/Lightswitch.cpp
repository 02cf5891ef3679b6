/*
 * Toggles two lights against each other on a button release, with lightA's state deciding the
 * outcome.
 */
#include "game/rendering/Lightswitch.h"

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"

namespace game {

REGISTER_COMPONENT(Lightswitch, .Field("lightA", &Lightswitch::lightA).Field("lightB", &Lightswitch::lightB));

void Lightswitch::Update() {
    if (!engine::Input::GetButtonUp("Jump") || !lightA || !lightB) return;
    // Read before either light changes. Two lights in the same state end up in opposite ones.
    const bool aWasOn = lightA->enabled();
    lightB->SetEnabled(aWasOn);
    lightA->SetEnabled(!aWasOn);
}

}  // namespace game
