/*
 * Walks the player character down a closed-in corridor with the orbit camera behind it and checks
 * in each frame that no wall comes between pivot and camera. The fixture builds the walls, the
 * data, the level and the character in that order, then wires the camera to the character's pivots
 * and steps until both report ready. The tests read the camera's pivot, distance and position
 * after each step.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/player/CharacterScene.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerEnemyDetector.h"

using engine::Vec3;

namespace {

constexpr int kFollowWallLayer = 9;

// The player character from its template walking with its own controller along a corridor, and the level's
// main camera orbiting it.
class CameraFollow : public testing::Test {
  protected:
    CharacterScene scene;
    game::OrbitCollision* orbit = nullptr;

    // OnReady is static and outlives the scene, so its listeners are dropped here. This body runs
    // before the scene member is destroyed.
    ~CameraFollow() override {
        game::OrbitCollision::OnReady.Clear();
        scene.input().SetAxis("Vertical", 0.f);
    }

    // The inner wall faces lie at x -1 and 1 and at z -1.3, the bounds the walking test checks.
    // The floor's top is at y 0.
    void SetUp() override {
        Box("Floor", {0.f, -0.5f, 5.f}, {10.f, 1.f, 30.f});
        Box("Left", {-1.1f, 1.5f, 5.f}, {0.2f, 4.f, 30.f});
        Box("Right", {1.1f, 1.5f, 5.f}, {0.2f, 4.f, 30.f});
        Box("Back", {0.f, 1.5f, -1.4f}, {3.f, 4.f, 0.2f});
        scene.CreateData();
        scene.CreateLevel();
        scene.CreateCharacter();
        // The camera object must exist by now, since the result is dereferenced at once.
        engine::SceneObject& cam = *scene.world().Find("Main Camera");
        orbit = &cam.AddComponent<game::OrbitCollision>();
        engine::SceneObject& character = *scene.character;
        orbit->player = &character;
        orbit->target = &character.transform().Find("CameraPivot")->gameObject();
        orbit->aimHeightTarget = &character.transform().Find("AimHeight")->gameObject();
        orbit->playerStates = scene.states;
        // One metre straight back, for exploring and aiming alike.
        orbit->cameraOffset = orbit->aimCameraOffset = {0.f, 0.f, -1.f};
        orbit->collisionLayers = 1u << kFollowWallLayer;
        scene.controller->cameraTransform = &cam.transform();
        scene.controller->SetEnabled(true);
        scene.StepUntil([&] { return orbit->isReady() && scene.states->isReady(); }, 600);
        // Set once the camera is ready; the second that follows gives it time to take up the new
        // distance.
        orbit->distanceOriginal = 3.f;
        scene.StepSeconds(1.f);
    }

    void Box(const std::string& name, const Vec3& position, const Vec3& size) {
        engine::SceneObject& o = scene.world().Create(name);
        o.SetLayer(kFollowWallLayer);
        o.transform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().size = size;
    }
};

}  // namespace

TEST_F(CameraFollow, TheCameraFollowsTheWalkingCharacterAndStaysOnItsSideOfTheWalls) {
    ASSERT_NE(orbit->target.get(), nullptr);
    const float startZ = scene.character->transform().position().z;
    scene.input().SetAxis("Vertical", 1.f);
    int shortened = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        scene.Step();
        // The camera's own pivot, read after the step, so both ends of the line belong to the same
        // frame.
        const Vec3 from = orbit->pivot;
        const Vec3 to = orbit->transform().position();
        engine::RaycastHit hit;
        ASSERT_FALSE(engine::Physics::Linecast(from, to, hit, 1u << kFollowWallLayer))
            << "frame " << frame << ": a wall between the pivot and the camera";
        ASSERT_GT(to.x, -1.f);
        ASSERT_LT(to.x, 1.f);
        ASSERT_GT(to.z, -1.3f);
        // Counts the frames in which the camera is held in. The back wall is 1.3 behind the start,
        // too close for the full distance.
        shortened += orbit->distance < 2.5f;
    }
    const float walked = scene.character->transform().position().z - startZ;
    EXPECT_GT(walked, 3.f);   // the controller moved the character
    EXPECT_GT(shortened, 0);  // the back wall kept the camera in at the start
    // It came along: behind the character, at the full exploration distance once clear of the back wall.
    EXPECT_LT(orbit->transform().position().z, scene.character->transform().position().z);
    EXPECT_NEAR(orbit->distance, 3.f, 0.05f);
    // The camera sits at about three quarters of its distance from the pivot, here 2.25.
    EXPECT_NEAR(engine::Distance(orbit->transform().position(), orbit->pivot), 0.75f * 3.f, 0.3f);
}

TEST_F(CameraFollow, TheTemplateCarriesThePivotsAndTheDetector) {
    auto* detector = scene.character->GetComponent<game::PlayerEnemyDetector>();
    ASSERT_NE(detector, nullptr);
    EXPECT_FLOAT_EQ(detector->detectionRadius, 10.f);
    EXPECT_FLOAT_EQ(detector->searchAngle, 45.f);
    EXPECT_FLOAT_EQ(orbit->target->transform().localPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(orbit->aimHeightTarget->transform().localPosition().y, 1.55f);
}
