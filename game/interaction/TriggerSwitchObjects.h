#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

// Switches object lists as the player enters and leaves its trigger, every time; optionally the entry's lists
// once when the level starts.
class TriggerSwitchObjects : public engine::Component {
  public:
    bool switchAtStart = false;
    std::vector<engine::Ref<engine::SceneObject>> enableOnEnter;
    std::vector<engine::Ref<engine::SceneObject>> disableOnEnter;
    std::vector<engine::Ref<engine::SceneObject>> enableOnExit;
    std::vector<engine::Ref<engine::SceneObject>> disableOnExit;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void SwitchOnEnter();
};

}  // namespace game
