#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/rendering/PlanarShadowsCaster.h"
#include "game/rendering/PlanarShadowsCasterChild.h"
#include "game/rendering/PlanarShadowsLight.h"
#include "game/rendering/PlanarShadowsManager.h"
#include "support/TestWorld.h"

using game::PlanarGroundMode;
using game::PlanarLightKind;
using game::PlanarShadowsCaster;
using game::PlanarShadowsCasterChild;
using game::PlanarShadowsLight;
using game::PlanarShadowsManager;
using game::ShadowsFadeMethod;

namespace {

engine::Vec3 PlanarProject(const engine::Mat4& m, const engine::Vec3& p) {
    engine::Vec4 q = m * engine::Vec4(p, 1.f);
    return engine::Vec3(q) / q.w;
}

// A manager tagged for the casters, and casters on models of one renderer each, at 0.02 s a frame (a fade
// step of 5 x 0.02 = a tenth of the way).
struct PlanarScene {
    TestWorld tw{0.02f};
    PlanarShadowsManager* manager = nullptr;
    engine::Transform* window = nullptr;

    explicit PlanarScene(bool useDirectionalLight = true, PlanarGroundMode mode = PlanarGroundMode::None) {
        auto& w = tw->Create("Window");
        w.transform().SetRotation(engine::LookRotation(engine::Vec3(0, -1, 1)));
        window = &w.transform();
        auto& o = tw->Create("PlanarShadows");
        o.tag = PlanarShadowsManager::kTag;
        manager = &o.AddComponent<PlanarShadowsManager>();
        manager->useDirectionalLight = useDirectionalLight;
        manager->directionalLight = window;
        manager->groundMode = mode;
    }
    static std::shared_ptr<engine::Material> Shadow(const char* name = "Shadow") {
        auto m = std::make_shared<engine::Material>();
        m->name = name;
        return m;
    }
    engine::MeshRenderer& Model(const char* name, engine::Vec3 at,
                                std::vector<std::shared_ptr<engine::Material>> materials) {
        auto& o = tw->Create(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.SetSharedMaterials(std::move(materials));
        return r;
    }
    PlanarShadowsCaster& Caster(std::vector<engine::MeshRenderer*> renderers,
                                engine::SceneObject* on = nullptr) {
        engine::SceneObject& o = on ? *on : renderers.front()->gameObject();
        tw->SuspendAwake();
        auto& c = o.AddComponent<PlanarShadowsCaster>();
        for (auto* r : renderers)
            c.shadowRenderers.emplace_back(r);
        tw->ResumeAwake();
        return c;
    }
    // A caster on a model at the origin, started.
    PlanarShadowsCaster& Started() {
        auto& c = Caster({&Model("Model", engine::Vec3(0), {Shadow()})});
        tw.Step();
        return c;
    }
    PlanarShadowsLight& Zone(const char* name, PlanarLightKind kind, engine::Vec3 at, float range = 5.f) {
        auto& o = tw->Create(name);
        o.transform().SetPositionAndRotation(at, engine::LookRotation(engine::Vec3(1, -1, 0)));
        o.AddComponent<engine::BoxCollider>().isTrigger = true;
        tw->SuspendAwake();
        auto& z = o.AddComponent<PlanarShadowsLight>();
        z.lightKind = kind;
        z.lightRange = range;
        tw->ResumeAwake();
        return z;
    }
    // A collider on the caster's root object, as a model's body.
    engine::Collider& Body(PlanarShadowsCaster& c) {
        auto* b = c.gameObject().GetComponent<engine::BoxCollider>();
        return b ? *b : c.gameObject().AddComponent<engine::BoxCollider>();
    }
};

float PlanarAlphaOf(const PlanarShadowsCaster& c) {
    return c.shadowMaterials.front()->GetFloat(PlanarShadowsCaster::kAlpha);
}

}  // namespace

// Hand-worked projections: straight down keeps x and z; a slanted light shifts by height times its slope; a
// lamp throws the shadow away from itself onto a raised floor.
TEST(PlanarShadowProjection, FlattensPointsAlongTheLight) {
    const engine::Mat4 down = PlanarShadowsCaster::ProjectionMatrix(0.f, engine::Vec4(0, -1, 0, 0));
    engine::Mat4 flat(1.f);
    flat[1][1] = 0.f;  // y dropped, nothing else moves
    EXPECT_EQ(down, flat);

    struct Case {
        float ground;
        engine::Vec4 light;
        engine::Vec3 point, shadow;
    };
    const Case cases[] = {
        {0.f, {0, -1, 0, 0}, {1, 2, 3}, {1, 0, 3}},        {0.f, {1, -1, 0, 0}, {0, 2, 0}, {2, 0, 0}},
        {0.5f, {0, -2, 2, 0}, {0, 1.5f, 0}, {0, 0.5f, 1}}, {1.f, {0, 5, 0, 1}, {1, 3, 0}, {2, 1, 0}},
        {0.f, {0, 8, 0, 2}, {1, 2, -1}, {2, 0, -2}},  // a homogeneous position (0, 4, 0)
        {0.f, {0, 4, 0, 1}, {1, 0, 1}, {1, 0, 1}},    // a point on the ground stays
    };
    for (const Case& c : cases) {
        const engine::Vec3 got =
            PlanarProject(PlanarShadowsCaster::ProjectionMatrix(c.ground, c.light), c.point);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.shadow[i], 1e-5f) << "ground " << c.ground << " point " << c.point.x << ","
                                                    << c.point.y << "," << c.point.z << " axis " << i;
    }
}

// A light level with the ground, under it, or shining upwards still lands every point on the ground.
TEST(PlanarShadowProjection, LightsAtOrBelowTheGroundStayOnIt) {
    const engine::Vec4 lights[] = {{0, 0.5f, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    for (const engine::Vec4& l : lights) {
        const engine::Vec3 got =
            PlanarProject(PlanarShadowsCaster::ProjectionMatrix(1.f, l), engine::Vec3(0.3f, 0.8f, -0.2f));
        EXPECT_NEAR(got.y, 1.f, 1e-4f) << l.x << "," << l.y << "," << l.z << "," << l.w;
        EXPECT_TRUE(std::isfinite(got.x) && std::isfinite(got.z));
    }
    // No direction at all casts straight down.
    const engine::Vec3 down = PlanarProject(PlanarShadowsCaster::ProjectionMatrix(0.f, engine::Vec4(0)),
                                            engine::Vec3(0.3f, 0.8f, -0.2f));
    EXPECT_NEAR(down.x, 0.3f, 1e-5f);
    EXPECT_NEAR(down.z, -0.2f, 1e-5f);
    // A lamp level with the floor, lifted just above it, throws a low point's shadow far out away from
    // itself.
    const engine::Vec3 low = PlanarProject(
        PlanarShadowsCaster::ProjectionMatrix(0.f, engine::Vec4(0, 0, 0, 1)), engine::Vec3(1, 0.02f, 0));
    EXPECT_NEAR(low.x, 0.05f / 0.03f, 1e-3f);
}

// Two renderers sharing one material get a copy each; every slot ends with the last copy of its name, and
// the models' own materials are left alone.
TEST(PlanarShadowsCaster, CopiesEachMaterialAndFillsEverySlotWithTheLastCopy) {
    PlanarScene s;
    auto body = std::make_shared<engine::Material>();
    body->name = "Body";
    auto shadow = PlanarScene::Shadow();
    auto& a = s.Model("A", engine::Vec3(0), {body, shadow});
    auto& b = s.Model("B", engine::Vec3(0), {shadow});
    auto& c = s.Caster({&a, &b});
    s.tw.Step();
    ASSERT_TRUE(c.IsReady());
    ASSERT_EQ(c.shadowMaterials.size(), 3u);  // Body, Shadow, Shadow
    const auto& lastShadow = c.shadowMaterials[2];
    EXPECT_EQ(a.sharedMaterials[0], c.shadowMaterials[0]);
    EXPECT_EQ(a.sharedMaterials[1], lastShadow);
    EXPECT_EQ(b.sharedMaterials[0], lastShadow);
    for (const auto& m : c.shadowMaterials) {
        EXPECT_NE(m, body);
        EXPECT_NE(m, shadow);
        EXPECT_FLOAT_EQ(m->GetFloat(PlanarShadowsCaster::kAlpha), c.shadowAlpha);
        EXPECT_EQ(m->GetVector(PlanarShadowsCaster::kDirection), engine::Vec4(s.window->forward(), 0.f));
    }
    EXPECT_FALSE(shadow->HasProperty(PlanarShadowsCaster::kAlpha));
    s.tw.Step();
    for (const auto& m : c.shadowMaterials)
        EXPECT_FLOAT_EQ(m->GetFloat(PlanarShadowsCaster::kAlpha), c.shadowAlpha) << "every copy fades alike";
}

// Without the scene-wide light the copies start unlit, with the fallback direction.
TEST(PlanarShadowsCaster, WithoutTheSceneLightTheCopiesStartUnlit) {
    PlanarScene s(false);
    auto& c = s.Caster({&s.Model("Model", engine::Vec3(0), {PlanarScene::Shadow()})});
    c.initOnStart = false;
    s.tw.Step();
    EXPECT_FALSE(c.IsReady());
    EXPECT_TRUE(c.shadowMaterials.empty());
    c.InitBaseCasters();
    const auto& m = *c.shadowMaterials.front();
    EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kAlpha), 0.f);
    EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsDirectional), 1.f);
    EXPECT_EQ(m.GetVector(PlanarShadowsCaster::kDirection), engine::Vec4(-0.3f, -0.7f, 0.5f, 0.f));
    EXPECT_EQ(m.GetVector(PlanarShadowsCaster::kLightPosition), engine::Vec4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kLightRange), 0.f);
}

// The opacity frame by frame, a tenth of the way each frame: outside zones with the scene light it first
// fades out (the pending fade), then back in; without it, out for good.
TEST(PlanarShadowsCaster, FadesByTheTableOutsideZones) {
    struct Case {
        bool sceneLight;
        std::vector<float> firstFrames;  // after each update
        float after100;
        float isDirectional;
        bool pending;  // the fade-out before the scene light is still to come
    };
    const Case cases[] = {
        {true, {0.63f, 0.567f, 0.5103f}, 0.7f, 1.f, false},
        {false, {0.63f, 0.567f, 0.5103f}, 0.f, 0.f, true},
    };
    for (const Case& k : cases) {
        PlanarScene s(k.sceneLight);
        auto& c = s.Started();  // the first update ran with the start
        EXPECT_NEAR(c.shadowAlpha, k.firstFrames[0], 1e-4f);
        for (size_t i = 1; i < k.firstFrames.size(); ++i) {
            s.tw.Step();
            EXPECT_NEAR(c.shadowAlpha, k.firstFrames[i], 1e-4f) << "frame " << i;
            EXPECT_FLOAT_EQ(PlanarAlphaOf(c), c.shadowAlpha);
        }
        float least = c.shadowAlpha;
        for (int i = 0; i < 100; ++i) {
            s.tw.Step();
            least = std::min(least, c.shadowAlpha);
        }
        EXPECT_LT(least, 0.05f);
        EXPECT_NEAR(c.shadowAlpha, k.after100, 0.01f);
        EXPECT_EQ(c.directionalFadeOutPending, k.pending) << "scene light " << k.sceneLight;
        const auto& m = *c.shadowMaterials.front();
        EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsDirectional), k.isDirectional);
        if (k.sceneLight) {
            EXPECT_EQ(m.GetVector(PlanarShadowsCaster::kDirection), engine::Vec4(s.window->forward(), 0.f));
            EXPECT_EQ(m.GetMatrix(PlanarShadowsCaster::kMatrix),
                      PlanarShadowsCaster::ProjectionMatrix(0.f, engine::Vec4(s.window->forward(), 0.f)));
        } else {
            EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsLightRange), 0.f);
        }
    }
}

// In a lamp's zone the shadow fades out first; FadeOut keeps it under 0.05, FadeOutThenIn brings it back
// cast from the lamp. Leaving fades it out once more before the window's shadow returns; an occluder hides
// it.
TEST(PlanarShadowsCaster, FadesByTheTableInZones) {
    struct Case {
        ShadowsFadeMethod method;
        float inside;  // opacity two seconds after the fade-out: FadeOut leaves it where the fade-out ended
    };
    for (const Case& k : {Case{ShadowsFadeMethod::FadeOut, 0.7f * std::pow(0.9f, 26.f)},
                          Case{ShadowsFadeMethod::FadeOutThenIn, 0.7f}}) {
        PlanarScene s;
        auto& c = s.Started();
        s.tw.StepSeconds(2.f);  // the window's shadow is back
        ASSERT_NEAR(c.shadowAlpha, 0.7f, 0.01f);
        c.IsInsideLightVolume(true);
        c.SetFadeOut(true);
        c.SetShadowsFadeMethod(k.method);
        c.SetIsDirectionalLight(false);
        c.SetCurrentLightPosition(engine::Vec3(1, 3, 2));
        c.SetCurrentLightRange(4.f);
        s.tw.Step();
        EXPECT_NEAR(c.shadowAlpha, 0.63f, 1e-3f);
        float most = 0.f;
        s.tw.StepUntil([&] { return !c.fadeOut; });
        EXPECT_LT(c.shadowAlpha, 0.05f);
        EXPECT_TRUE(c.directionalFadeOutPending);
        for (int i = 0; i < 100; ++i) {
            s.tw.Step();
            most = std::max(most, c.shadowAlpha);
        }
        EXPECT_NEAR(c.shadowAlpha, k.inside, 0.01f);
        if (k.method == ShadowsFadeMethod::FadeOut) {
            EXPECT_LT(most, 0.05f) << "no visible shadow";
        }
        const auto& m = *c.shadowMaterials.front();
        EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsDirectional), 0.f);
        EXPECT_EQ(m.GetVector(PlanarShadowsCaster::kLightPosition), engine::Vec4(1, 3, 2, 1));
        EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kLightRange), 4.f);
        EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsLightRange), 1.f);
        EXPECT_EQ(m.GetMatrix(PlanarShadowsCaster::kMatrix),
                  PlanarShadowsCaster::ProjectionMatrix(0.f, engine::Vec4(1, 3, 2, 1)));

        // Out again: the pending fade-out, then the window's light.
        c.IsInsideLightVolume(false);
        s.tw.StepUntil([&] { return !c.directionalFadeOutPending; });
        EXPECT_LT(c.shadowAlpha, 0.05f);
        s.tw.StepSeconds(2.f);
        EXPECT_NEAR(c.shadowAlpha, 0.7f, 0.01f);
        EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsDirectional), 1.f);

        c.IsOccludded(true);
        s.tw.StepSeconds(2.f);
        EXPECT_NEAR(c.shadowAlpha, 0.f, 0.01f);
    }
}

// A directional zone casts along its own forward direction once faded back in.
TEST(PlanarShadowsLight, ADirectionalZoneCastsAlongItsForward) {
    PlanarScene s;
    auto& c = s.Started();
    auto& zone = s.Zone("Skylight", PlanarLightKind::Directional, engine::Vec3(4, 2, 0));
    zone.fadeMethod = ShadowsFadeMethod::FadeOutThenIn;
    zone.OnTriggerEnter(s.Body(c));
    s.tw.StepSeconds(0.1f);
    EXPECT_TRUE(c.insideLightVolume);
    EXPECT_TRUE(c.isDirectionalLight);
    EXPECT_EQ(c.fadeMethod, ShadowsFadeMethod::FadeOutThenIn);
    s.tw.StepSeconds(3.f);
    const auto& m = *c.shadowMaterials.front();
    EXPECT_FLOAT_EQ(m.GetFloat(PlanarShadowsCaster::kIsDirectional), 1.f);
    EXPECT_EQ(engine::Vec3(m.GetVector(PlanarShadowsCaster::kDirection)), zone.transform().forward());
    EXPECT_NEAR(c.shadowAlpha, 0.7f, 0.01f);
}

// A lamp zone applies after its short wait with its place and range; an occluder sets the occlusion; leaving
// clears either at once; leaving within the wait cancels the entry.
TEST(PlanarShadowsLight, EntryWaitsExitIsAtOnceAndCancelsAPendingEntry) {
    PlanarScene s;
    auto& c = s.Started();
    auto& lamp = s.Zone("Lamp", PlanarLightKind::Point, engine::Vec3(1, 2.5f, 0), 3.f);
    auto& shade = s.Zone("Shade", PlanarLightKind::Occluder, engine::Vec3(-3, 0, 0));
    engine::Collider& body = s.Body(c);
    c.SetFadeOut(false);

    lamp.OnTriggerEnter(body);
    s.tw.Step();
    EXPECT_FALSE(c.insideLightVolume) << "not before the wait";
    s.tw.StepSeconds(0.06f);
    EXPECT_TRUE(c.insideLightVolume);
    EXPECT_TRUE(c.fadeOut);
    EXPECT_FALSE(c.isDirectionalLight);
    EXPECT_EQ(c.currentLightPosition, engine::Vec3(1, 2.5f, 0));
    EXPECT_FLOAT_EQ(c.currentLightRange, 3.f);
    lamp.OnTriggerExit(body);
    EXPECT_FALSE(c.insideLightVolume);

    shade.OnTriggerEnter(body);
    s.tw.StepSeconds(0.06f);
    EXPECT_TRUE(c.occluded);
    EXPECT_FALSE(c.insideLightVolume);
    shade.OnTriggerExit(body);
    EXPECT_FALSE(c.occluded);

    // In and out within the wait: nothing stays set.
    for (PlanarShadowsLight* z : {&lamp, &shade}) {
        z->OnTriggerEnter(body);
        s.tw.Step();
        z->OnTriggerExit(body);
        s.tw.StepSeconds(0.2f);
        EXPECT_FALSE(c.insideLightVolume) << z->name();
        EXPECT_FALSE(c.occluded) << z->name();
    }

    // A collider without a caster on its root, or one destroyed within the wait, changes nothing.
    auto& crate = s.tw->Create("Crate").AddComponent<engine::BoxCollider>();
    lamp.OnTriggerEnter(crate);
    s.tw.StepSeconds(0.1f);
    lamp.OnTriggerExit(crate);
    auto& gone = s.tw->Create("Gone");
    auto& goneBody = gone.AddComponent<engine::BoxCollider>();
    lamp.OnTriggerEnter(goneBody);
    s.tw->Destroy(gone);
    s.tw.StepSeconds(0.1f);
    EXPECT_FALSE(c.insideLightVolume);
}

// The ground height each mode writes: none, the caster's own height, the ground under it at once, or the
// ground approached by a smoothing step each frame.
TEST(PlanarShadowsCaster, WritesTheGroundHeightOfItsMode) {
    struct Case {
        PlanarGroundMode mode;
        float firstFrame, later;
    };
    const Case cases[] = {
        {PlanarGroundMode::None, 0.f, 0.f},
        {PlanarGroundMode::CasterHeight, 0.47f, 0.47f},
        {PlanarGroundMode::GroundRaycast, 0.5f, 0.5f},
        {PlanarGroundMode::SmoothedGroundRaycast, 0.5f * 0.24f, 0.5f},
    };
    for (const Case& k : cases) {
        PlanarScene s(true, k.mode);
        auto& ledge = s.tw->Create("Ledge");
        ledge.transform().SetPosition(engine::Vec3(0, 0.25f, 0));
        ledge.AddComponent<engine::BoxCollider>().size = engine::Vec3(4, 0.5f, 4);
        // Sunk a little into the ledge, near its edge: the ray starts just above the model, straight down.
        auto& c = s.Caster({&s.Model("Model", engine::Vec3(1.8f, 0.47f, 0), {PlanarScene::Shadow()})});
        s.tw.Step();
        const auto& m = *c.shadowMaterials.front();
        EXPECT_NEAR(m.GetFloat(PlanarShadowsCaster::kGroundOffset), k.firstFrame, 1e-4f) << int(k.mode);
        s.tw.Step(40);
        EXPECT_NEAR(m.GetFloat(PlanarShadowsCaster::kGroundOffset), k.later, 1e-3f) << int(k.mode);
        // Off the ledge: the ray modes find no ground and keep their last value.
        c.transform().SetPosition(engine::Vec3(10, 1.2f, 0));
        s.tw.Step();
        const float off = k.mode == PlanarGroundMode::CasterHeight ? 1.2f : k.later;
        EXPECT_NEAR(m.GetFloat(PlanarShadowsCaster::kGroundOffset), off, 1e-3f) << int(k.mode);
    }
}

// Each missing part is logged and switches the component concerned off.
TEST(PlanarShadows, MissingPartsAreLoggedAndDisableTheComponent) {
    {
        PlanarScene s;
        auto& c = s.tw->Create("Bare").AddComponent<PlanarShadowsCaster>();
        EXPECT_TRUE(
            s.tw.HasLog("Warning, you need to provide the renderers containing planarshadows materials."));
        EXPECT_FALSE(c.enabled());
    }
    {
        TestWorld tw;
        auto& o = tw->Create("Model");
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.SetSharedMaterial(PlanarScene::Shadow());
        tw->SuspendAwake();
        auto& c = o.AddComponent<PlanarShadowsCaster>();
        c.shadowRenderers.emplace_back(&r);
        tw->ResumeAwake();
        auto& z = tw->Create("Zone").AddComponent<PlanarShadowsLight>();
        EXPECT_TRUE(tw.HasLog("Warning, planarShadowsManager is null, disabling planar shadows component!"));
        EXPECT_FALSE(z.enabled());
        tw.Step();
        EXPECT_TRUE(tw.HasLog(
            "Warning, planarShadowsManager is disabled or null disabling planar shadows component!"));
        EXPECT_FALSE(c.enabled());
        EXPECT_FALSE(c.IsReady());
    }
    {
        PlanarScene s;
        s.manager->SetEnabled(false);
        auto& c = s.Started();
        EXPECT_FALSE(c.enabled()) << "a disabled manager counts as none";
    }
}

// A child's renderers join the root's caster only once it is ready; without a root caster the child is
// logged and switched off.
TEST(PlanarShadowsCasterChild, RegistersOnceTheRootIsReady) {
    PlanarScene s;
    auto& root = s.Model("Root", engine::Vec3(0), {PlanarScene::Shadow()});
    auto& caster = s.Caster({&root});
    caster.initOnStart = false;
    auto& head = s.Model("Head", engine::Vec3(0, 1.6f, 0), {PlanarScene::Shadow("HeadShadow")});
    head.transform().SetParent(&root.transform());
    auto& child = head.gameObject().AddComponent<PlanarShadowsCasterChild>();
    child.childRenderers.emplace_back(&head);
    s.tw.Step(3);
    EXPECT_EQ(child.rootCaster.get(), &caster);
    EXPECT_FALSE(child.isRegistered) << "the root has no copies yet";
    caster.InitBaseCasters();
    s.tw.Step(2);
    EXPECT_TRUE(child.isRegistered);
    ASSERT_EQ(caster.shadowMaterials.size(), 2u);
    EXPECT_EQ(head.sharedMaterials[0], caster.shadowMaterials[1]);
    EXPECT_FLOAT_EQ(caster.shadowMaterials[1]->GetFloat(PlanarShadowsCaster::kAlpha), caster.shadowAlpha)
        << "updated with the rest";

    auto& loose = s.Model("Loose", engine::Vec3(0), {PlanarScene::Shadow()});
    auto& orphan = loose.gameObject().AddComponent<PlanarShadowsCasterChild>();
    s.tw.Step(2);
    EXPECT_TRUE(
        s.tw.HasLog("You've added a PlanarShadowsCasterChild to Loose, but it's root object doesn't "
                    "contain a PlanarShadowsCaster component"));
    EXPECT_FALSE(orphan.enabled());
    EXPECT_FALSE(orphan.isRegistered);
}

// On the device: a cube under a light straight above darkens the white floor under it by the shadow's
// opacity, and leaves the floor beside it white.
TEST(PlanarShadowsCaster, TheShaderDarkensTheGroundUnderTheModel) {
    PlanarScene s;
    std::string error;
    auto rasterizer = engine::gl::GlRasterizer::Create(error);
    ASSERT_TRUE(rasterizer) << error;
    s.tw->GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
    s.window->SetRotation(engine::LookRotation(engine::Vec3(0, -1, 0), engine::Vec3(0, 0, 1)));
    auto& cam = s.tw->Create("Camera");
    cam.transform().SetPositionAndRotation(
        engine::Vec3(0, 6, 0), engine::LookRotation(engine::Vec3(0, -1, 0), engine::Vec3(0, 0, 1)));
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.targetTexture = engine::RenderTexture::New(32, 32, 24, engine::RenderTextureFormat::ARGBFloat);
    camera.fieldOfView = 60.f;
    auto& floor = s.tw->Create("Floor");
    floor.transform().SetLocalScale(engine::Vec3(20, 1, 20));
    floor.AddComponent<engine::MeshFilter>().mesh = "Plane";
    auto white = std::make_shared<engine::Material>();
    white->EnableKeyword("NW_UNLIT");
    floor.AddComponent<engine::MeshRenderer>().SetSharedMaterial(white);
    auto shadowShader =
        std::make_shared<engine::Shader>(engine::ShaderDesc{"Effects/PlanarShadow", {}, {}, {}, 3000});
    auto shadow = std::make_shared<engine::Material>(shadowShader);
    shadow->name = "Shadow";
    shadow->SetColor(engine::Color(0, 0, 0, 1));
    auto& model = s.Model("Cube", engine::Vec3(0, 2, 0), {shadow});
    model.transform().SetLocalScale(engine::Vec3(2, 1, 2));
    model.gameObject().AddComponent<engine::MeshFilter>().mesh = "Cube";
    auto& c = s.Caster({&model});
    s.tw.StepSeconds(3.f);
    ASSERT_NEAR(c.shadowAlpha, 0.7f, 0.01f);
    // The model draws nothing but its shadow: from above, the floor under it shows the shadow.
    const engine::Color under = camera.targetTexture->Texel(16, 16);
    const engine::Color beside = camera.targetTexture->Texel(2, 2);
    EXPECT_NEAR(under.r, 0.3f, 0.05f) << "the floor under the model";
    EXPECT_NEAR(beside.r, 1.f, 0.02f) << "the floor beside it";
    s.tw->GetSystem<engine::RenderSystem>().state().rasterizer = nullptr;
}
