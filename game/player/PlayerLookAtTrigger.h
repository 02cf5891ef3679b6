#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PlayerIK;

// A trigger volume that makes the character's head look at `target` while the character is inside.
class PlayerLookAtTrigger : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    engine::Ref<PlayerIK> playerIK;  // the character's, found at the first frame

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ClearLookTarget();
};

}  // namespace game
