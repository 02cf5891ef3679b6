#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/player/CameraScene.h"

using engine::Vec3;

namespace {

// The character at the origin facing +Z; the search looks from 2 m behind it, at eye height, along +Z.
class EnemyDetector : public testing::Test {
  protected:
    CameraScene scene;
    engine::SceneObject* eye = nullptr;

    void SetUp() override {
        scene.BuildCamera();
        eye = &scene.world().Create("Eye");
        eye->transform().SetPosition({0.f, 1.6f, -2.f});
        scene.detector->origin = eye;
    }
};

struct Placed {
    std::string name;
    Vec3 feet;
    bool spotted = true;
    game::AIState state = game::AIState::Chase;
};

struct DetectCase {
    const char* what;
    std::vector<Placed> enemies;
    bool wallInFront = false;
    const char* chosen;  // nullptr: none
};

}  // namespace

TEST_F(EnemyDetector, ChoosesTheNearestSpottingEnemyInViewAndInSight) {
    const DetectCase cases[] = {
        {"the nearer of two, the far one made first",
         {{"Far", {0.5f, 0.f, 8.f}}, {"Near", {-0.5f, 0.f, 4.f}}},
         false,
         "Near"},
        {"the nearer of two, the near one made first",
         {{"Near", {-0.5f, 0.f, 4.f}}, {"Far", {0.5f, 0.f, 8.f}}},
         false,
         "Near"},
        {"not spotted", {{"Calm", {0.f, 0.f, 4.f}, false}}, false, nullptr},
        {"dead", {{"Dead", {0.f, 0.f, 4.f}, true, game::AIState::Die}}, false, nullptr},
        {"reviving", {{"Rising", {0.f, 0.f, 4.f}, true, game::AIState::Revive}}, false, nullptr},
        {"switched off", {{"Off", {0.f, 0.f, 4.f}, true, game::AIState::Inactive}}, false, nullptr},
        {"a dead near one and a live far one",
         {{"Dead", {0.f, 0.f, 3.f}, true, game::AIState::Die}, {"Far", {0.f, 0.f, 7.f}}},
         false,
         "Far"},
        {"between the eye and the character", {{"Behind", {0.f, 0.f, -1.f}}}, false, nullptr},
        // Spines at eye height, 3 m ahead of the eye along its view.
        {"more than 45 degrees off", {{"Side", {3.6f, 0.4f, 1.f}}}, false, nullptr},  // 50 degrees
        {"less than 45 degrees off", {{"Side", {2.5f, 0.4f, 1.f}}}, false, "Side"},   // 40 degrees
        {"behind a wall", {{"Hidden", {0.f, 0.f, 6.f}}}, true, nullptr},
        {"beyond the radius", {{"Distant", {0.f, 0.f, 9.f}}}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::SceneObject*> made;
        for (const auto& p : c.enemies) {
            auto& enemy = scene.Enemy(p.name, p.feet, p.spotted);
            enemy.AICurrentState = p.state;
            made.push_back(&enemy.gameObject());
        }
        if (c.wallInFront) made.push_back(&scene.Wall("Wall", {0.f, 1.5f, 3.f}, {4.f, 4.f, 0.2f}));

        const bool found = scene.detector->IsAnyActiveEnemyNearBy();
        EXPECT_EQ(found, c.chosen != nullptr);
        const auto position = scene.detector->GetClosestActiveEnemyPosition();
        if (c.chosen) {
            ASSERT_TRUE(position.has_value());
            const auto* spine = scene.world().Find(std::string(c.chosen) + "Spine");
            EXPECT_EQ(*position, spine->transform().position());
        } else {
            EXPECT_FALSE(position.has_value());
        }
        for (auto* o : made)
            scene.world().DestroyImmediate(*o);
    }
}

TEST_F(EnemyDetector, KeepsTheChosenSpineUntilTheNextDetectionOrItsDestruction) {
    auto& enemy = scene.Enemy("Walker", {0.f, 0.f, 4.f});
    ASSERT_TRUE(scene.detector->IsAnyActiveEnemyNearBy());
    enemy.gameObject().transform().SetPosition({0.5f, 0.9f, 5.f});
    ASSERT_TRUE(scene.detector->GetClosestActiveEnemyPosition().has_value());
    EXPECT_FLOAT_EQ(scene.detector->GetClosestActiveEnemyPosition()->z, 5.f);  // follows the spine

    scene.world().DestroyImmediate(enemy.gameObject());
    EXPECT_FALSE(scene.detector->GetClosestActiveEnemyPosition().has_value());
    EXPECT_FALSE(scene.detector->IsAnyActiveEnemyNearBy());
}

TEST_F(EnemyDetector, AnEnemyWithoutSpineOrAnEyeIsSkipped) {
    auto& enemy = scene.Enemy("Walker", {0.f, 0.f, 4.f});
    enemy.spineBone.reset();
    EXPECT_FALSE(scene.detector->IsAnyActiveEnemyNearBy());
    scene.detector->origin.reset();
    EXPECT_FALSE(scene.detector->IsAnyActiveEnemyNearBy());
}

// A broad body reaches 5 cm into the search radius while its spine stands off to one side beyond it, so the
// sight ray meets the body past the radius: up to 10 cm past it the enemy is still seen.
TEST_F(EnemyDetector, TheSightRayReachesATenthPastTheRadius) {
    struct Case {
        const char* what;
        float spineX;  // the spine's side offset: the ray meets the near face 10.05 m or 10.15 m from the eye
        bool seen;
    };
    const Case cases[] = {
        {"met 5 cm past the radius", 1.457f, true},
        {"met 15 cm past the radius", 2.066f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Near face 9.95 m ahead of the eye, from 0.5 m left of the view line to 2.5 m right of it.
        auto& enemy = scene.Enemy("Broad", {1.f, 0.f, 8.25f});
        enemy.gameObject().GetComponent<engine::BoxCollider>()->size = {3.f, 1.8f, 0.6f};
        enemy.spineBone->transform().SetLocalPosition({c.spineX - 1.f, 0.7f, 0.f});  // at eye height
        scene.Step();

        EXPECT_EQ(scene.detector->IsAnyActiveEnemyNearBy(), c.seen);
        scene.world().DestroyImmediate(enemy.gameObject());
    }
}
