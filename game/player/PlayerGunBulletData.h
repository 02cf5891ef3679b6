#pragma once
#include "engine/core/Fields.h"

namespace game {

// One of a gun's hit-test casts: a sphere of this radius swept this far.
struct PlayerGunBulletData {
    float bulletRadius = 0.5f;
    float bulletDistance = 5.f;

    PlayerGunBulletData() = default;
    PlayerGunBulletData(float radius, float distance) : bulletRadius(radius), bulletDistance(distance) {}

    static void Reflect(engine::FieldList<PlayerGunBulletData>& f) {
        f.Field("bulletRadius", &PlayerGunBulletData::bulletRadius)
            .Field("bulletDistance", &PlayerGunBulletData::bulletDistance);
    }
};

}  // namespace game
