#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace game {

// The third-person orbit camera around the character.
class OrbitCollision : public engine::Component, public engine::Singleton<OrbitCollision> {
  public:
    engine::Ref<engine::SceneObject> target;  // the orbit pivot; other code may assign it

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
