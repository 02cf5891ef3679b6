#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UICenterOnChild;
}

namespace game {

// The gamepad adapter of a scroll view: with a controller, the view centres on the hovered entry (any entry
// but ignoredObject; with centeredObjects, only those, recentring and letting go otherwise).
class UIDragScrollViewGamepad : public engine::Component {
  public:
    engine::Ref<engine::UICenterOnChild> centerOnChild;
    engine::Ref<engine::SceneObject> ignoredObject;
    std::vector<engine::Ref<engine::SceneObject>> centeredObjects;

    void Start() override;
    void LateUpdate() override;

  private:
    bool started_ = false;
};

}  // namespace game
