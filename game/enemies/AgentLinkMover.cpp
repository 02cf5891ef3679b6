/*
 * Walks a navigation agent to a target and moves it over off-mesh links by hand. Start launches
 * Run, which sets the destination once and then looks every frame for a link; on one it waits for
 * MoveArc or MoveLinear to finish before completing the link.
 */
#include "game/enemies/AgentLinkMover.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace game {

using engine::NavMeshAgent;
using engine::Ref;
using engine::Vec3;

void AgentLinkMover::Start() {
    StartRoutine(Run());
}

engine::Routine AgentLinkMover::Run() {
    Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>();
    if (!agent) {
        engine::Log::Warning("AgentLinkMover on '" + gameObject().name + "' has no NavMeshAgent");
        co_return;
    }
    // Leaves the crossing to the loop below; otherwise the agent would carry itself over the link.
    agent->autoTraverseOffMeshLink = false;
    if (target)
        agent->SetDestination(target->position());
    else
        engine::Log::Warning("AgentLinkMover on '" + gameObject().name + "' has no target");
    // The reference is tested again after each wait, since the agent may be destroyed in between.
    while (agent) {
        if (agent->isOnOffMeshLink()) {
            if (traversal == LinkTraversal::Arc) {
                co_await MoveArc(agent, 2.f, 0.5f);
            } else if (traversal == LinkTraversal::Linear) {
                co_await MoveLinear(agent);
            }
            // Instant has no movement of its own and comes straight here, leaving the whole step
            // to the agent.
            if (agent) agent->CompleteOffMeshLink();
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine AgentLinkMover::MoveLinear(Ref<NavMeshAgent> agent) {
    if (!agent) co_return;
    // The link ends on the mesh, while the agent's transform sits baseOffset above it.
    const Vec3 end = agent->currentOffMeshLinkData().endPos + engine::vec3::up * agent->baseOffset;
    while (agent && agent->transform().position() != end) {
        engine::Transform& t = agent->transform();
        t.SetPosition(engine::MoveTowards(t.position(), end, agent->speed * engine::Time::deltaTime));
        co_await engine::NextFrame{};
    }
}

engine::Routine AgentLinkMover::MoveArc(Ref<NavMeshAgent> agent, float height, float duration) {
    if (!agent) co_return;
    const Vec3 start = agent->transform().position();
    const Vec3 end = agent->currentOffMeshLinkData().endPos + engine::vec3::up * agent->baseOffset;
    float t = 0.f;
    while (agent && t < 1.f) {
        // A parabola that is 0 at both ends and peaks in the middle: with height 2, t = 0.5 gives
        // 2 * 4 * 0.25 = 2.
        const float yOffset = height * 4.f * (t - t * t);
        agent->transform().SetPosition(engine::LerpUnclamped(start, end, t) + engine::vec3::up * yOffset);
        t += engine::Time::deltaTime / duration;
        co_await engine::NextFrame{};
    }
}

REGISTER_COMPONENT(AgentLinkMover,
                   .Field("target", &AgentLinkMover::target).Field("traversal", &AgentLinkMover::traversal));

}  // namespace game
