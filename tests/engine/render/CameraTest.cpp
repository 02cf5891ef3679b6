/*
 * Checks the camera's conversions between screen, viewport and world points, its view and oblique
 * matrices, and the life of particle systems. Camera results are compared with positions that
 * follow from where the camera stands and looks. The particle tests step a TestWorld and watch the
 * particle count and the playing state.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    TestWorld tw;
    // Twice as wide as high, which gives the aspect of 2 checked at the end and puts the screen
    // centre at (100, 50).
    Screen::SetResolution(200, 100, false);
    auto& cam = tw->Create("cam").AddComponent<Camera>();
    cam.transform().SetPosition({1, 2, 3});
    cam.transform().SetRotation(Euler(0, 90, 0));  // looking along +X
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        // the screen centre at distance 5 lies straight ahead
        ExpectNear(cam.ScreenToWorldPoint({100, 50, 5}), {6, 2, 3});
        // The camera stands at x = 1 and looks along +X, so these points lie 5, 9 and 1 ahead of
        // it.
        const Vec3 points[] = {{6, 3, 2.5f}, {10, 0, 4}, {2, 2, 3.1f}};
        for (const Vec3& p : points) {
            // The z of a screen point is its distance ahead of the camera. The way back needs it,
            // since x and y alone name a whole line of points.
            Vec3 s = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(s), p);
        }
    }
    cam.orthographic = false;
    EXPECT_NEAR(cam.WorldToScreenPoint({6, 2, 3}).z, 5.f, 1e-4f);
    // Viewport coordinates run from 0 to 1, so this is the centre at distance 2: x = 1 + 2 = 3.
    ExpectNear(cam.ViewportToWorldPoint({0.5f, 0.5f, 2}), {3, 2, 3});
    EXPECT_FLOAT_EQ(cam.aspect(), 2.f);
}

TEST(Camera, MatricesFollowTheGlConventionAndOverrides) {
    TestWorld tw;
    auto& cam = tw->Create("cam").AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});
    Vec4 view = cam.worldToCameraMatrix() * Vec4(0, 0, 0, 1);
    ExpectNear(Vec3(view), {0, 0, -10});  // in front means negative z
    Mat4 custom = glm::translate(Mat4(1), Vec3(1, 2, 3));
    // A matrix set by hand replaces the one derived from the transform until it is reset.
    cam.SetWorldToCameraMatrix(custom);
    EXPECT_EQ(cam.worldToCameraMatrix(), custom);
    cam.ResetWorldToCameraMatrix();
    EXPECT_NE(cam.worldToCameraMatrix(), custom);

    // An oblique projection puts the clip plane z = -2 (camera space) on the near plane.
    Mat4 obl = cam.CalculateObliqueMatrix(Vec4(0, 0, 1, 2));
    Vec4 clip = obl * Vec4(0.3f, -0.2f, -2.f, 1.f);
    // In GL clip space the near plane lies at z / w = -1.
    EXPECT_NEAR(clip.z / clip.w, -1.f, 1e-4f);
    // This point is between the camera and the clip plane, so it has to fall outside the near
    // plane and be cut away.
    Vec4 behind = obl * Vec4(0, 0, -1.f, 1.f);
    EXPECT_LT(behind.z / behind.w, -1.f);
}

TEST(Camera, ParticleSystemPlaysStopsAndDies) {
    TestWorld tw;
    auto& root = tw->Create("fx");
    auto& ps = root.AddComponent<ParticleSystem>();
    auto& child = tw->Create("sparks").AddComponent<ParticleSystem>();
    child.transform().SetParent(&root.transform());
    // Cleared before the first step, so that neither system starts by itself and the alive check
    // below starts from nothing.
    ps.main.playOnAwake = child.main.playOnAwake = false;
    ps.main.startLifetime = child.main.startLifetime = 0.5f;
    tw.Step();
    EXPECT_FALSE(ps.IsAlive(true));
    ps.Play();  // with children
    EXPECT_TRUE(child.isPlaying());
    tw.StepSeconds(0.3f);
    EXPECT_GT(ps.particleCount(), 0);
    // Stopping ends the emission but leaves the particles that are already out.
    ps.Stop();
    EXPECT_TRUE(ps.IsAlive(true));  // particles still live
    EXPECT_FALSE(ps.isEmitting());
    // Longer than the lifetime of 0.5 s, so even the last particle emitted has died.
    tw.StepSeconds(0.6f);
    EXPECT_FALSE(ps.IsAlive(true));
    EXPECT_TRUE(ps.isStopped());
}

TEST(Camera, ALoopTooShortOrARateTooHighFillsTheSystemWithinAFrame) {
    TestWorld tw;
    auto& ps = tw->Create("fx").AddComponent<ParticleSystem>();
    // A frame of 0.02 s would span 2e28 loops and, at the rate below, owe 2e28 particles. Neither
    // can be worked through one by one, the count must stop at maxParticles, and the time must
    // still end up within one loop.
    ps.main.duration = 1e-30f;
    ps.main.maxParticles = 50;
    ps.emission.rateOverTime = 1e30f;
    tw.Step();
    tw.Step();
    EXPECT_EQ(ps.particleCount(), 50);
    EXPECT_GE(ps.time(), 0.f);
    EXPECT_LT(ps.time(), 1e-30f);
    ps.Clear();
    ps.emission.rateOverTime = 10.f;  // nothing owed for the particles that did not fit
    tw.Step();
    // At 10 per second a frame shorter than 0.1 s yields at most one particle. A debt carried over
    // would fill the system up to 50 again.
    EXPECT_LE(ps.particleCount(), 1);
}
