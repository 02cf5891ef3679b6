#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The gamepad adapter of a scroll view: the objects a controller may centre the view on.
class UIDragScrollViewGamepad : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> centeredObjects;
};

}  // namespace game
