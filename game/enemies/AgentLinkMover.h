#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

enum class LinkTraversal { Instant = 0, Linear = 1, Arc = 2 };

// Sends the object's navigation agent to a target and carries it over off-mesh links itself.
class AgentLinkMover : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    LinkTraversal traversal = LinkTraversal::Arc;

    void Start() override;

    // Straight to the link's end at the agent's speed.
    engine::Routine MoveLinear(engine::Ref<engine::NavMeshAgent> agent);
    // Along an arc of the given height to the link's end in the given time.
    engine::Routine MoveArc(engine::Ref<engine::NavMeshAgent> agent, float height, float duration);

  private:
    engine::Routine Run();
};

}  // namespace game
