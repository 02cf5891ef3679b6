#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// Objects shown only while the trigger camera on this object is the active one.
class AutoDisableObjects : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> objects;

    void EnableObjects() { SetObjectsActive(true); }
    void DisableObjects() { SetObjectsActive(false); }

  private:
    void SetObjectsActive(bool on);
};

}  // namespace game
