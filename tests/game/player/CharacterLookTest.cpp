/*
 * Checks the look and aim rig that the character template carries, first its wiring and then its
 * motion. TemplateCharacter builds data, level and character in that order, gives the look
 * rotations the level's camera, and steps until both they and the state machine are ready. The
 * tests then read the solvers and bones, or hand the inverse kinematics a target and watch the
 * head follow it.
 */
#include <gtest/gtest.h>

#include "engine/ik/AimSolver.h"
#include "engine/ik/AngleLimit.h"
#include "engine/ik/Grounder.h"
#include "game/player/CharacterScene.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerInteractionTransform.h"
#include "game/player/PlayerLookRotations.h"

using namespace engine;
using namespace game;

namespace {

// The character from its template with the level's main camera as the look rotations' camera.
struct TemplateCharacter : CharacterScene {
    PlayerLookRotations* look = nullptr;
    PlayerIK* ik = nullptr;
    Transform* head = nullptr;
    TemplateCharacter() {
        CreateData();
        CreateLevel();
        CreateCharacter();
        look = character->GetComponent<PlayerLookRotations>();
        ik = character->GetComponent<PlayerIK>();
        head = character->transform().Find("Skeleton/Hips/Spine/Chest/Neck/Head");
        Transform& camera = world().Find("Main Camera")->transform();
        camera.SetPosition({0, 1.6f, -2.5f});
        look->cameraTransform = &camera;
        StepUntil([&] { return states->isReady() && look->isReady(); }, 600);
        // One more frame, so that a whole frame has run with both parts ready before a test looks
        // at the pose.
        Step();
    }
};

}  // namespace

TEST(CharacterLook, TemplateCarriesTheLookAndInverseKinematicsRig) {
    TemplateCharacter c;
    ASSERT_NE(c.look, nullptr);
    ASSERT_NE(c.ik, nullptr);
    EXPECT_TRUE(c.ik->enabled());
    ASSERT_TRUE(c.ik->bodyAim && c.ik->headAim);
    EXPECT_NE(c.ik->bodyAim.get(), c.ik->headAim.get());
    EXPECT_FALSE(c.ik->bodyAim->updateSelf);
    EXPECT_EQ(c.ik->headAim->aimTransform.get(), c.head);
    EXPECT_EQ(c.ik->primaryLimit.get(), c.head->gameObject().GetComponent<AngleLimit>());
    // The target hangs under the pivot, so turning the pivot swings the target with it.
    EXPECT_EQ(c.ik->aimTarget->parent(), c.look->aimPivot.get());
    ASSERT_TRUE(c.ik->grounder && c.ik->firstLimbIK && c.ik->secondLimbIK);
    EXPECT_FALSE(c.ik->grounder->enabled());
    EXPECT_FALSE(c.ik->firstLimbIK->enabled());
    EXPECT_EQ(c.ik->grounder->legs.size(), 2u);
    EXPECT_EQ(c.animation->rootBone.get(), c.character->transform().Find("Skeleton/Hips"));
    auto* probe = c.character->GetComponent<PlayerInteractionTransform>();
    ASSERT_TRUE(probe && probe->interactionTransform && probe->directionSource);
}

TEST(CharacterLook, HeadSettlesOnAnEnemyAndStaysThere) {
    TemplateCharacter c;
    SceneObject& enemy = c->Create("enemy spine");
    enemy.transform().SetPosition({1.2f, 1.5f, 3});
    c.ik->enemyLookTarget = &enemy.transform();
    c.Step(120);
    // Measured from where the head ended up, since the turn of the body and the neck moves it too.
    const Vec3 toEnemy = enemy.transform().position() - c.head->position();
    EXPECT_LT(Angle(c.head->forward(), toEnemy), 2.f);
    // The animated pose is written every frame, so the turn does not build up on the bones.
    const Quat settled = c.head->localRotation();
    // A turn that added up would show as drift over these frames.
    c.Step(60);
    EXPECT_LT(Angle(c.head->localRotation(), settled), 0.05f);
}
