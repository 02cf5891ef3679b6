#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Activates or deactivates every set object of a list.
inline void SetObjectsActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

}  // namespace game
