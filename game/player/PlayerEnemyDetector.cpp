/*
 * Picks the nearest enemy that is fighting the player and can be seen from the origin object. A
 * detection gathers colliders in a sphere, narrows them by distance, depth and angle, and casts a
 * ray last. The winner's spine is kept as a handle, so the position getter reports where the spine
 * is now, not where it was when detected.
 */
#include "game/player/PlayerEnemyDetector.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/SpottingEnemy.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(PlayerEnemyDetector, .Field("detectionRadius", &PlayerEnemyDetector::detectionRadius)
                                            .Field("searchAngle", &PlayerEnemyDetector::searchAngle)
                                            .Field("origin", &PlayerEnemyDetector::origin)
                                            .Field("enemyLayers", &PlayerEnemyDetector::enemyLayers)
                                            .Field("sightLayers", &PlayerEnemyDetector::sightLayers));

namespace {

const SpottingEnemy* EnemyOn(const engine::SceneObject& o) {
    for (const auto& c : o.components())
        if (auto* e = dynamic_cast<const SpottingEnemy*>(c.get()); e && c->IsAlive()) return e;
    return nullptr;
}

bool IsEnemyTag(const engine::SceneObject& o) {
    return o.tag == "Enemy" || o.tag == "Boss" || o.tag == "Zozaziru";
}

}  // namespace

bool PlayerEnemyDetector::IsAnyActiveEnemyNearBy() {
    // Cleared first, so a detection that finds nothing leaves no earlier enemy behind.
    closestEnemy.reset();
    if (!origin) return false;
    const engine::Transform& from = origin->transform();
    const Vec3 start = from.position();
    // Depth along the origin's forward axis. An enemy has to lie deeper than the character, which
    // drops those standing between the origin and the character.
    const float characterDepth = from.InverseTransformPoint(transform().position()).z;
    // Starts well beyond the radius because the sphere touches colliders while distance is
    // measured to the spine, which may lie outside it.
    float best = detectionRadius + 100000.f;
    bool found = false;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(start, detectionRadius, enemyLayers)) {
        const SpottingEnemy* enemy = EnemyOn(collider->gameObject());
        if (!enemy || !enemy->IsFightingPlayer() || !enemy->SpineBone()) continue;
        const Vec3 spine = enemy->SpineBone()->transform().position();
        const Vec3 v = spine - start;
        const float distance = engine::Magnitude(v);
        // The negated comparisons also reject a NaN.
        if (!(distance < best)) continue;
        if (!(from.InverseTransformPoint(spine).z > characterDepth)) continue;
        if (!(engine::Angle(v, from.forward()) < searchAngle)) continue;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(start, v, hit, detectionRadius + 0.1f, sightLayers) && hit.collider &&
            IsEnemyTag(hit.collider->gameObject())) {
            closestEnemy = enemy->SpineBone();
            found = true;
            best = distance;
        }
    }
    return found;
}

std::optional<Vec3> PlayerEnemyDetector::GetClosestActiveEnemyPosition() const {
    if (!closestEnemy) return std::nullopt;
    return closestEnemy->transform().position();
}

}  // namespace game
