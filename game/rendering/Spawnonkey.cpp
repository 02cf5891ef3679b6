/*
 * Instantiates the template at this object's position and rotation in the frame the key goes down;
 * without a template it does nothing, and a copy without a Rigidbody is left as made.
 */
#include "game/rendering/Spawnonkey.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/Rigidbody.h"

namespace game {

REGISTER_COMPONENT(Spawnonkey, .Field("projectile", &Spawnonkey::projectile));

void Spawnonkey::Update() {
    if (!projectile || !engine::Input::GetKeyDown("r")) return;
    auto& copy = projectile->Instantiate(world(), transform().position(), transform().rotation());
    if (auto* body = copy.GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
}

}  // namespace game
