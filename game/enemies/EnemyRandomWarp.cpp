/*
 * Moves the enemy by warping its agent, from two sources: the countdowns in Update, which run only
 * in the Chase state, and the WarpDamage routine. The front warp has to be used up before the
 * random timer starts to count or a damage warp is accepted. Both kinds of warp end in Arrived,
 * which turns the enemy, plays the sound and puts it in the Chase state.
 */
#include "game/enemies/EnemyRandomWarp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/WarpDestination.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(EnemyRandomWarp,
                   .Field("frontWarpDelay", &EnemyRandomWarp::frontWarpDelay)
                       .Field("minWarpTime", &EnemyRandomWarp::minWarpTime)
                       .Field("maxWarpTime", &EnemyRandomWarp::maxWarpTime)
                       .Field("minWarpRemainingDistance", &EnemyRandomWarp::minWarpRemainingDistance)
                       .Field("minWarpDistance", &EnemyRandomWarp::minWarpDistance)
                       .Field("maxWarpDistance", &EnemyRandomWarp::maxWarpDistance)
                       .Field("damageWarpDelay", &EnemyRandomWarp::damageWarpDelay)
                       .Field("damageWarpChance", &EnemyRandomWarp::damageWarpChance)
                       .Field("effectSound", &EnemyRandomWarp::effectSound));

namespace {
constexpr float kFrontWarpDistance = 2.f;
constexpr float kRetryTime = 0.1f;
}  // namespace

void EnemyRandomWarp::Awake() {
    trans = &transform();
}

void EnemyRandomWarp::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    enemy = GetComponent<EnemyBehavior>();
    if (engine::SceneObject* player = world().FindWithTag("Player")) playerTrans = &player->transform();
    isReady = true;
    // Decided once here, because Update counts frontWarpDelay down to zero and the delay alone
    // could no longer tell a finished wait from none.
    isFrontWarpPending = frontWarpDelay > 0.f;
}

void EnemyRandomWarp::Update() {
    if (!isReady || !enemy || enemy->AICurrentState != AIState::Chase) return;
    const float t = engine::Time::deltaTime * engine::Time::timeScale();
    if (frontWarpDelay > 0.f) {
        frontWarpDelay -= t;
    } else if (isFrontWarpPending) {
        WarpInFrontOfPlayer();
    } else {
        if (timer > 0.f) timer -= t;
        // An expired timer stays expired while the remaining path is too short, so the warp comes
        // on the first Update in which the path is long enough.
        if (timer <= 0.f && agent && agent->remainingDistance() > minWarpRemainingDistance) RandomWarp();
    }
}

void EnemyRandomWarp::Arrived(const Vec3& facing) {
    trans->SetRotation(engine::LookRotation(facing));
    if (effectSound) engine::AudioSource::PlayClipAtPoint(effectSound, trans->position());
    if (enemy) enemy->AICurrentState = AIState::Chase;
}

void EnemyRandomWarp::WarpInFrontOfPlayer() {
    // Cleared before the checks, so the front warp is tried once even if it fails; a flag left set
    // would also keep blocking WarpDamage.
    isFrontWarpPending = false;
    if (!playerTrans || !agent) return;
    const Vec3 forward = playerTrans->forward();
    if (agent->Warp(playerTrans->position() + forward * kFrontWarpDistance)) Arrived(-forward);
}

void EnemyRandomWarp::RandomWarp() {
    // Drawn before the attempt, so a warp the agent refuses waits a full interval. Only a failed
    // search for a landing point shortens the wait to kRetryTime. A damage warp also passes here
    // and so postpones the next timed one.
    timer = engine::Random::Range(minWarpTime, maxWarpTime);
    if (!playerTrans || !agent) return;
    const auto landing =
        RandomWarpDestination(*playerTrans, trans->forward(), minWarpDistance, maxWarpDistance);
    if (!landing) {
        timer = kRetryTime;
        return;
    }
    warpDestination = *landing;
    if (agent->Warp(warpDestination))
        Arrived(engine::Normalized(playerTrans->position() - trans->position()));
}

engine::Routine EnemyRandomWarp::WarpDamage() {
    // Hits during the wait are dropped, so a volley gives one roll rather than one per shot.
    if (isFrontWarpPending || isDamageWarpPending) co_return;
    isDamageWarpPending = true;
    co_await engine::Seconds{damageWarpDelay};
    // The state is read after the wait, since the enemy may have died in the meantime.
    const bool away = !enemy || enemy->AICurrentState == AIState::Die ||
                      enemy->AICurrentState == AIState::Revive || enemy->AICurrentState == AIState::Inactive;
    // With a chance of 50, rolls from 0 to 49 warp. This path skips the remaining distance test
    // that Update makes.
    if (!away && engine::Random::Range(0, 100) < damageWarpChance) RandomWarp();
    isDamageWarpPending = false;
}

}  // namespace game
