/*
 * Moves the chasing stalker by sudden jumps along the navigation mesh. Each chase frame first runs
 * down the delay of the front jump, then makes that jump, and only in later frames looks for
 * random ones, which a stuck body or a run-out timer sets off; WarpDamage can ask for one too. A
 * successful jump of either kind ends in Arrived, which turns her, plays a sound and writes Chase
 * straight into ZozaziruBehavior's state. Outside a chase the delay and the timer stand still.
 */
#include "game/enemies/ZozaziruRandomWarp.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/enemies/WarpDestination.h"
#include "game/enemies/ZozaziruBehavior.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(ZozaziruRandomWarp,
                   .Field("frontWarpDelay", &ZozaziruRandomWarp::frontWarpDelay)
                       .Field("minWarpTime", &ZozaziruRandomWarp::minWarpTime)
                       .Field("maxWarpTime", &ZozaziruRandomWarp::maxWarpTime)
                       .Field("minWarpRemainingDistance", &ZozaziruRandomWarp::minWarpRemainingDistance)
                       .Field("minWarpDistance", &ZozaziruRandomWarp::minWarpDistance)
                       .Field("maxWarpDistance", &ZozaziruRandomWarp::maxWarpDistance)
                       .Field("damageWarpDelay", &ZozaziruRandomWarp::damageWarpDelay)
                       .Field("damageWarpChance", &ZozaziruRandomWarp::damageWarpChance)
                       .Field("warpSound1", &ZozaziruRandomWarp::warpSound1)
                       .Field("warpSound2", &ZozaziruRandomWarp::warpSound2)
                       .Field("warpSound3", &ZozaziruRandomWarp::warpSound3)
                       .Field("warpSource", &ZozaziruRandomWarp::warpSource));

namespace {
constexpr float kZozaziruFrontWarp = 2.f;
constexpr float kZozaziruWarpRetry = 0.1f;
// Distance moved since the last frame, not a speed; a smaller step counts as standing stuck.
constexpr float kZozaziruStuckDistance = 0.0075f;
}  // namespace

void ZozaziruRandomWarp::Awake() {
    trans = &transform();
}

void ZozaziruRandomWarp::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    zozaziru = GetComponent<ZozaziruBehavior>();
    if (engine::SceneObject* player = world().FindWithTag("Player")) playerTrans = &player->transform();
    // Noted before Update eats the delay away: frontWarpDelay is its own countdown, so later its
    // value no longer tells whether a jump was asked for.
    isFrontWarpPending = frontWarpDelay > 0.f;
    lastPosition = trans->position();
    isReady = true;
}

void ZozaziruRandomWarp::Update() {
    const bool chasing = isReady && zozaziru && zozaziru->AICurrentState == ZozaziruState::Chase;
    chaseFrames_ = chasing ? chaseFrames_ + 1 : 0;
    if (!chasing) return;
    const float t = engine::Time::deltaTime * engine::Time::timeScale();
    if (frontWarpDelay > 0.f) {
        frontWarpDelay -= t;
        return;
    }
    if (isFrontWarpPending) {
        WarpInFrontOfPlayer();
        return;
    }
    // Her machine sets the agent going at the end of her first chase frame, so only from the third on has she
    // had a step to move in.
    if (chaseFrames_ > 2 && engine::Distance(trans->position(), lastPosition) < kZozaziruStuckDistance)
        RandomWarp();
    // Taken after a possible jump, so the next frame measures from the landing place.
    lastPosition = trans->position();
    if (timer > 0.f)
        timer -= t;
    else if (agent && agent->remainingDistance() > minWarpRemainingDistance)
        RandomWarp();
}

void ZozaziruRandomWarp::Arrived(const Vec3& facing) {
    trans->SetRotation(engine::LookRotation(facing));
    PlayWarpSounds();
    if (zozaziru) zozaziru->AICurrentState = ZozaziruState::Chase;
}

void ZozaziruRandomWarp::WarpInFrontOfPlayer() {
    if (!isFrontWarpPending) return;
    // Cleared before the attempt, so a failed warp is not repeated.
    isFrontWarpPending = false;
    if (!playerTrans || !agent) return;
    const Vec3 forward = playerTrans->forward();
    if (agent->Warp(playerTrans->position() + forward * kZozaziruFrontWarp)) Arrived(-forward);
}

void ZozaziruRandomWarp::RandomWarp() {
    timer = engine::Random::Range(minWarpTime, maxWarpTime);
    if (!playerTrans || !agent) return;
    const auto landing =
        RandomWarpDestination(*playerTrans, trans->forward(), minWarpDistance, maxWarpDistance);
    // No landing shortens the wait to 0.1 s; a landing that Warp refuses keeps the full drawn
    // wait.
    if (!landing) {
        timer = kZozaziruWarpRetry;
        return;
    }
    warpDestination = *landing;
    if (agent->Warp(warpDestination))
        Arrived(engine::Normalized(playerTrans->position() - trans->position()));
}

void ZozaziruRandomWarp::PlayWarpSounds() {
    const int r = engine::Random::Range(1, 4);
    const std::shared_ptr<engine::AudioClip>* clip = r == 1 && warpSound1   ? &warpSound1
                                                     : r == 2 && warpSound2 ? &warpSound2
                                                                            : &warpSound3;
    if (*clip && warpSource) warpSource->PlayOneShot(*clip);
}

engine::Routine ZozaziruRandomWarp::WarpDamage() {
    if (isFrontWarpPending || isDamageWarpPending) co_return;
    // Bars a second call from starting another wait while this one runs.
    isDamageWarpPending = true;
    co_await engine::Seconds{damageWarpDelay};
    // Her state is read after the wait, as it may have changed meanwhile. The roll is 0 to 99, so
    // a chance of 50 passes on 0 to 49.
    if (zozaziru && zozaziru->AICurrentState != ZozaziruState::Inactive &&
        engine::Random::Range(0, 100) < damageWarpChance)
        RandomWarp();
    isDamageWarpPending = false;
}

}  // namespace game
