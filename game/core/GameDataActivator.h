#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Shows its target only while a saved game exists (the continue entry of the title screen).
class GameDataActivator : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> targetObject;

    void OnEnable() override;
    void Start() override;

  private:
    void Apply();
};

}  // namespace game
