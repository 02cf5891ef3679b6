#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

// Makes the object's navigation agent follow the player.
class FriendBehavior : public engine::Component {
  public:
    uint32_t followLayers = engine::LayerMask::Everything;  // layer mask kept for level data; not read
    bool stopAgent = false;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::NavMeshAgent> agent;
    bool isReady = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
