/*
 * Checks a mirror made with a second camera, which stands where the main camera's mirror image
 * would stand and draws into a texture. The placement and the bias matrix are tested first as
 * plain functions; the rig tests then run the component in a world and compare its camera and its
 * global shader values with what those functions and the camera give. The mirror plane comes from
 * the pivot, so moving the pivot, as the switch does, moves the mirror. MirrorRigScene builds that
 * world with a main camera, a pivot facing it and a rig with its own camera and target.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/GameTestWorld.h"
#include "game/surfaces/MirrorRT.h"
#include "game/surfaces/MirrorRTSwitch.h"
#include "game/surfaces/NearVector.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using game::MirrorRT;

// A mirror at (0, 1, 0) in the plane z = 0, facing the room at negative z.
TEST(MirrorRT, StandsWhereTheEyesMirrorImageStands) {
    // The parts of the eye's offset along right and up are kept and the part along forward changes
    // sign; the look is treated the same way. An eye at (-2, 1.2, -2) is (-2, 0.2, -2) from the
    // pivot, which becomes (-2, 0.2, 2), so the image stands at (-2, 1.2, 2).
    const Vec3 pivot(0, 1, 0), right(1, 0, 0), forward(0, 0, -1);
    struct Row {
        const char* what;
        Vec3 eye, look, position, facing;
    } rows[] = {
        {"straight in front: straight behind, as far and at the eye's height",
         {0, 1.6f, -3},
         {0, 0, 1},
         {0, 1.6f, 3},
         {0, 0, -1}},
        {"off to the right: as far to the right behind", {1, 1, -3}, {0, 0, 1}, {1, 1, 3}, {0, 0, -1}},
        {"looking aslant: the look mirrored in the glass",
         {-2, 1.2f, -2},
         {0.6f, 0, 0.8f},
         {-2, 1.2f, 2},
         {0.6f, 0, -0.8f}},
        {"looking away: the look turned back", {0, 1, -4}, {0, 0, -1}, {0, 1, 4}, {0, 0, 1}},
    };
    for (const Row& r : rows) {
        const MirrorRT::Placement p = MirrorRT::Place(pivot, right, forward, r.eye, r.look);
        ExpectNearVector(p.position, r.position, r.what);
        ExpectNearVector(p.forward, r.facing, r.what);
    }
    // An eye on the pivot itself stays there.
    ExpectNearVector(MirrorRT::Place(pivot, right, forward, pivot, {0, 0, 1}).position, pivot,
                     "on the pivot");
}

TEST(MirrorRT, TheBiasMatrixMapsClipSpaceToTextureSpace) {
    // Each axis is halved and moved up by 0.5, so -1 gives 0, 0 gives 0.5 and 1 gives 1, while w
    // stays 1. Vectors are columns here, so in a product with a projection the bias has to stand
    // leftmost.
    const engine::Mat4 bias = MirrorRT::TextureBiasMatrix();
    EXPECT_EQ(bias * Vec4(-1, -1, -1, 1), Vec4(0, 0, 0, 1));
    EXPECT_EQ(bias * Vec4(1, 1, 1, 1), Vec4(1, 1, 1, 1));
    EXPECT_EQ(bias * Vec4(0, 0, 0, 1), Vec4(0.5f, 0.5f, 0.5f, 1));
}

struct MirrorRigScene : GameTestWorld {
    MirrorRigScene() {
        auto& eye = world().Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0.5f, 1.6f, -3});
        main = &eye.AddComponent<engine::Camera>();
        pivot = &world().Create("MirrorPivot").transform();
        // The half turn makes the pivot face -z and its right point to -x, while the placement
        // test passes +x. The image comes out the same, as the sign of right does not matter.
        pivot->SetPositionAndRotation({0, 1, 0}, engine::Euler(0, 180, 0));
        auto& rig = world().Create("MirrorCamera");
        camera = &rig.AddComponent<engine::Camera>();
        camera->targetTexture = engine::RenderTexture::New(16, 16, 16);
        camera->depth = -1;
        mirror = &rig.AddComponent<MirrorRT>();
        mirror->pivot = pivot;
    }
    engine::Camera* main;
    engine::Camera* camera;
    engine::Transform* pivot;
    MirrorRT* mirror;
};

TEST(MirrorRT, FollowsTheMainCameraAndSharesItsTextureAndProjection) {
    MirrorRigScene s;
    s.Step();
    // The shader gets the rig camera's own target, not a copy, so it shows whatever that camera
    // drew last.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_MirrorRTTex"), s.camera->targetTexture);
    ExpectNearVector(s.camera->transform().position(), {0.5f, 1.6f, 3}, "behind the mirror");
    s.main->transform().SetPositionAndRotation({-1, 1.4f, -2}, engine::Euler(0, 30, 0));
    s.Step();
    // The expected values come from the function tested above, so this part checks that the
    // component passes it the pivot's axes and the eye as they stand now, not as they were at the
    // first step.
    const MirrorRT::Placement want =
        MirrorRT::Place(s.pivot->position(), s.pivot->right(), s.pivot->forward(), {-1, 1.4f, -2},
                        s.main->transform().forward());
    ExpectNearVector(s.camera->transform().position(), want.position, "moved with the eye");
    ExpectNearVector(s.camera->transform().forward(), want.forward, "turned with the eye");
    // The matrix takes world points to where the mirror camera's texture shows them.
    const engine::Mat4 vp = engine::Shader::GetGlobalMatrix("_MirrorRTVP");
    // Viewport points run from 0 to 1 across the picture, so agreement shows that the published
    // matrix already holds the bias. The product has to be divided by w first, as after any
    // perspective projection.
    for (Vec3 x : {Vec3(0, 1, 0), Vec3(0.4f, 1.3f, 0), Vec3(-2, 0.5f, -1)}) {
        const Vec4 t = vp * Vec4(x, 1.f);
        const Vec3 viewport = s.camera->WorldToViewportPoint(x);
        EXPECT_NEAR(t.x / t.w, viewport.x, 1e-4f);
        EXPECT_NEAR(t.y / t.w, viewport.y, 1e-4f);
    }
}

TEST(MirrorRT, WithoutAPivotItSwitchesItsObjectOff) {
    MirrorRigScene s;
    // Cleared before the first step, so the component never sees a pivot.
    s.mirror->pivot = nullptr;
    s.Step();
    EXPECT_TRUE(s.HasLog("Pivot object is null, disabling object!"));
    EXPECT_FALSE(s.camera->gameObject().activeSelf());
}

TEST(MirrorRT, WithoutACameraOfItsOwnItStaysPut) {
    MirrorRigScene s;
    auto& bare = s.world().Create("BareRig");
    bare.transform().SetPosition({3, 0, 0});
    bare.AddComponent<MirrorRT>().pivot = s.pivot;
    // The rig has a valid pivot and lacks only the camera, so that alone keeps it in place.
    s.Step(2);
    ExpectNearVector(bare.transform().position(), {3, 0, 0}, "not moved");
    ExpectNearVector(s.camera->transform().position(), {0.5f, 1.6f, 3}, "the other rig still follows");
}

TEST(MirrorRTSwitch, MovesThePivotAtStartOrWhenThePlayerEnters) {
    struct Row {
        game::SwitchMode mode;
        const char* tag;
        bool movedAtStart, movedOnEnter;
    } rows[] = {
        {game::SwitchMode::Immediate, "Untagged", true, true},
        {game::SwitchMode::OnEnter, "Player", false, true},
        {game::SwitchMode::OnEnter, "Enemy", false, false},
    };
    // The switch moves the pivot for good, so each row needs a scene of its own.
    for (const Row& r : rows) {
        MirrorRigScene s;
        auto& target = s.world().Create("OtherMirror").transform();
        target.SetPositionAndRotation({5, 1.2f, 2}, engine::Euler(0, 90, 0));
        auto& zone = s.world().Create("MirrorZone");
        auto* sw = &zone.AddComponent<game::MirrorRTSwitch>();
        sw->switchMode = r.mode;
        sw->mirrorPivot = s.pivot;
        sw->targetPlacement = &target;
        auto& visitor = s.world().Create("Visitor");
        visitor.tag = r.tag;
        auto& collider = visitor.AddComponent<engine::BoxCollider>();
        s.Step();
        // Pivot and target start more than 5 apart, so a pivot left alone cannot pass for a moved
        // one.
        const bool atStart = glm::length(s.pivot->position() - target.position()) < 1e-4f;
        EXPECT_EQ(atStart, r.movedAtStart) << r.tag;
        for (int entry = 0; entry < 2; ++entry) {  // twice: no toggling back
            // Called by hand, because visitor and zone are not set up to overlap; in the OnEnter
            // rows the visitor's tag decides. The immediate switch has moved the pivot at the
            // start, so the untagged visitor finds it already there.
            sw->OnTriggerEnter(collider);
            const bool moved = glm::length(s.pivot->position() - target.position()) < 1e-4f &&
                               glm::length(s.pivot->forward() - target.forward()) < 1e-4f;
            EXPECT_EQ(moved, r.movedOnEnter) << r.tag << ", entry " << entry;
        }
    }
}

}  // namespace
