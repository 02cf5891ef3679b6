/*
 * Runs image effects on a camera and checks the picture, the order of passes and the handling of
 * textures. Fixture sets up a 16x8 screen and a camera that clears to a known flat colour, so a
 * result can be computed by hand and read at any pixel. The effects are components on the camera's
 * object: TwoPassEffect draws through Graphics::Blit, which fills the journal, while Invert writes
 * pixels directly and leaves no entry there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Kernel.h"
#include "engine/render/RenderState.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Pass 0 scales the colour by _Gain; pass 1 adds the global _Lift.
const bool kRegistered = Shader::Register(
    {"Test/GainLift",
     {{"gain",
       [](PassContext& c) {
           float g = c.Float("_Gain");
           c.ForEachPixel([&](int, int, float u, float v) { return c.source->Sample(u, v) * g; });
       }},
      {"lift",
       [](PassContext& c) {
           // Missing from the shader's property list below, so the value comes from
           // SetGlobalFloat. The gain is a material property with default 1.
           float l = c.Float("_Lift");
           c.ForEachPixel(
               [&](int, int, float u, float v) { return c.source->Sample(u, v) + Color(l, l, l, 0); });
       }}},
     {{"_Gain", 1.f}}});

// Two passes through a half-size temporary, the way effect packs downsample.
class TwoPassEffect : public Component, public ImageEffect {
  public:
    std::shared_ptr<Material> mat = Material::New(Shader::Find("Test/GainLift"));
    // Makes the effect keep its temporary for one frame. It clears itself, so later frames release
    // theirs as usual.
    bool leak = false;
    void OnRenderImage(RenderTexture& src, RenderTexture& dst) override {
        // For the 16x8 screen this is 8x4. The texture is borrowed and has to be given back after
        // the second blit has read it.
        auto half = RenderTexture::GetTemporary(src.width() / 2, src.height() / 2);
        Graphics::Blit(src, *half, *mat, 0);
        Graphics::Blit(*half, dst, *mat, 1);
        if (leak)
            leak = false;  // leaks once
        else
            RenderTexture::ReleaseTemporary(half);
    }
};

class Invert : public Component, public ImageEffect {
  public:
    void OnRenderImage(RenderTexture& src, RenderTexture& dst) override {
        // Reads the source at the same coordinates as it writes, which takes both images to be of
        // equal size.
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x)
                dst.SetPixel(x, y, Color(1) - src.Texel(x, y));
    }
};

struct Fixture {
    TestWorld tw;
    // Owned by the world in tw; this is just a shortcut to it.
    Camera* cam;
    Fixture() {
        Screen::SetResolution(16, 8, false);
        auto& o = tw->Create("Main Camera");
        o.tag = "MainCamera";
        cam = &o.AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0.25f, 0.5f, 0.125f, 1.f);
    }
};

}  // namespace

TEST(ImageEffect, TwoPassEffectJournalShowsPassOrderAndSizes) {
    ASSERT_TRUE(kRegistered);
    Fixture f;
    auto& fx = f.cam->gameObject().AddComponent<TwoPassEffect>();
    fx.mat->SetFloat("_Gain", 2.f);
    Shader::SetGlobalFloat("_Lift", 0.25f);
    f.tw.Step();

    // Holds the passes of the frame just rendered. The size is asserted first because the checks
    // below index both entries.
    const auto& j = Graphics::journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].pass, 0);
    EXPECT_EQ(j[1].pass, 1);
    EXPECT_EQ(j[0].shader, "Test/GainLift");
    EXPECT_EQ(std::make_pair(j[0].sourceWidth, j[0].sourceHeight), std::make_pair(16, 8));
    EXPECT_EQ(std::make_pair(j[0].destinationWidth, j[0].destinationHeight), std::make_pair(8, 4));
    EXPECT_EQ(std::make_pair(j[1].destinationWidth, j[1].destinationHeight), std::make_pair(16, 8));
    EXPECT_EQ(j[1].destination, "screen");
    // The journal keeps the property values a pass ran with, so the gain set on the material can
    // be found there.
    EXPECT_FLOAT_EQ(ShaderFloat(j[0].properties.at("_Gain")), 2.f);

    // background (0.25, 0.5, 0.125) x 2 + global lift 0.25, clamped by the 8-bit screen
    Color c = Graphics::screenImage()->Texel(3, 3);
    // Worked through, red is 0.75, green 1.25 cut to 1, and blue 0.5. The background is flat, so
    // shrinking and enlarging it changes nothing.
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.g, 1.f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FALSE(f.tw.HasLog("was not released"));
}

TEST(ImageEffect, EffectsRunInComponentOrderAndSkipDisabledOnes) {
    Fixture f;
    auto& fx = f.cam->gameObject().AddComponent<TwoPassEffect>();
    // Added second, so it runs second: 1 - 0.25 * 2 = 0.5. In the other order red would be (1 -
    // 0.25) * 2, clamped to 1, so the value shows which effect came first.
    auto& inv = f.cam->gameObject().AddComponent<Invert>();
    fx.mat->SetFloat("_Gain", 2.f);
    Shader::SetGlobalFloat("_Lift", 0.f);
    f.tw.Step();
    // (0.25 * 2) inverted
    EXPECT_FLOAT_EQ(Graphics::screenImage()->Texel(0, 0).r, 0.5f);

    // With Invert left alone the journal is empty, as it makes no blit, and red becomes 1 - 0.25 =
    // 0.75.
    fx.SetEnabled(false);
    f.tw.Step();
    EXPECT_TRUE(Graphics::journal().empty());
    EXPECT_FLOAT_EQ(Graphics::screenImage()->Texel(0, 0).r, 0.75f);

    inv.SetEnabled(false);
    f.tw.Step();
    EXPECT_FLOAT_EQ(Graphics::screenImage()->Texel(0, 0).g, 0.5f);  // the background itself
    // Three frames have been drawn by now, yet there is one entry, so the list covers the last
    // frame alone.
    ASSERT_EQ(Graphics::renders().size(), 1u);
    EXPECT_EQ(Graphics::renders()[0].camera, "Main Camera");
}

TEST(ImageEffect, LeakedTemporaryIsReportedOnce) {
    Fixture f;
    f.cam->gameObject().AddComponent<TwoPassEffect>().leak = true;
    f.tw.Step();  // may be held into the next frame
    EXPECT_FALSE(f.tw.HasLog("was not released"));
    // The first frame's temporary is now overdue and gets reported with its size, half of 16x8.
    // The effect released this frame's own.
    f.tw.Step();
    EXPECT_EQ(f.tw.CountLogs("Temporary render texture 8x4 taken in frame"), 1);
    // Further frames must not repeat the report.
    f.tw.Step(3);
    EXPECT_EQ(f.tw.CountLogs("was not released"), 1);
}

TEST(ImageEffect, CameraMainIsTheEnabledMainCameraTag) {
    Fixture f;
    EXPECT_EQ(Camera::main(), f.cam);
    f.cam->SetEnabled(false);
    // A disabled camera does not count, even though its object still has the tag.
    EXPECT_EQ(Camera::main(), nullptr);
    auto& other = f.tw->Create("Other").AddComponent<Camera>();
    // Being enabled is not enough either; the new camera is found once it carries the tag.
    EXPECT_EQ(Camera::main(), nullptr);
    other.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &other);
}

TEST(ImageEffect, TargetTextureAndCallbacks) {
    struct Hooks : Component, CameraCallbacks {
        // Set right after the component is added, as the hooks write through it without a check.
        std::vector<std::string>* log;
        void OnPreCull() override { log->push_back("cull"); }
        void OnPreRender() override { log->push_back("pre"); }
        void OnPostRender() override { log->push_back("post"); }
    };
    Fixture f;
    std::vector<std::string> log;
    f.cam->gameObject().AddComponent<Hooks>().log = &log;
    auto rt = RenderTexture::New(4, 4, 16);
    rt->name = "target";
    f.cam->targetTexture = rt;
    // Disabled, so the one render is the explicit call below, which needs no frame step. That is
    // why the log holds a single round of callbacks.
    f.cam->SetEnabled(false);
    f.cam->RenderWithShader(nullptr, "RenderType");
    EXPECT_EQ(log, (std::vector<std::string>{"cull", "pre", "post"}));
    EXPECT_FLOAT_EQ(rt->Texel(1, 1).g, 0.5f);
    ASSERT_EQ(Graphics::renders().size(), 1u);
    EXPECT_EQ(Graphics::renders()[0].target, "target");
    EXPECT_EQ(Graphics::renders()[0].replacementTag, "RenderType");
    // The size follows the target texture, not the 16-pixel screen.
    EXPECT_EQ(f.cam->pixelWidth(), 4);
}

TEST(ImageEffect, CommandBufferCopiesTheImageIntoAGlobal) {
    Fixture f;
    auto cb = std::make_shared<CommandBuffer>();
    cb->name = "Grab screen";
    int id = Shader::PropertyToID("_ScreenCopyTexture");
    auto copy = RenderTexture::New(16, 8);
    // CurrentActive is the image the camera is drawing into when the buffer runs, here after the
    // opaque stage.
    cb->Blit(BuiltinRenderTextureType::CurrentActive, std::static_pointer_cast<Texture>(copy));
    cb->SetGlobalTexture("_GrabBlurTexture", std::static_pointer_cast<Texture>(copy));
    (void)id;
    // Attached before the step, so that it runs during that frame's render.
    f.cam->AddCommandBuffer(CameraEvent::AfterForwardOpaque, cb);
    f.tw.Step();
    // The global refers to the same texture object, so what the blit wrote can be read through
    // either.
    EXPECT_EQ(Shader::GetGlobalTexture("_GrabBlurTexture"), copy);
    EXPECT_FLOAT_EQ(copy->Texel(2, 2).g, 0.5f);
    EXPECT_EQ(f.cam->GetCommandBuffers(CameraEvent::AfterForwardOpaque).size(), 1u);
    f.cam->RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, cb);
    EXPECT_EQ(f.cam->commandBufferCount(), 0);
}

// A pass whose destination is also its source or one of its material's textures reads the image as it was
// before the pass: each pixel here adds to its left neighbour, which it would otherwise see already
// written.
TEST(ImageEffect, APassReadsTheImageItWritesAsItWasBefore) {
    // A function-local static, so registration happens once even if the test is repeated in the
    // same process.
    static const bool registered = Shader::Register(
        {"Test/LeftNeighbour", {{"left", [](PassContext& c) {
                                     // Picks the way the pass reaches its image: as the blit's
                                     // source or through a material property.
                                     const Texture* t =
                                         c.TextureOf(c.Float("_UseOther") > 0 ? "_Other" : "_MainTex");
                                     c.ForEachPixel([&](int x, int y, float, float) {
                                         // The leftmost pixel has no left neighbour, so max makes
                                         // it read itself.
                                         return t->Texel(std::max(x - 1, 0), y) + Color(0.1f, 0, 0, 0);
                                     });
                                 }}}});
    ASSERT_TRUE(registered);
    TestWorld tw;
    for (bool throughProperty : {false, true}) {
        auto image = RenderTexture::New(4, 1, 0, RenderTextureFormat::ARGBFloat);
        image->Clear(Color(0));
        Material m(Shader::Find("Test/LeftNeighbour"));
        m.SetFloat("_UseOther", throughProperty ? 1.f : 0.f);
        m.SetTexture("_Other", image);
        auto other = RenderTexture::New(4, 1);
        // In both rounds the destination is image. First it is also the source; then the source is
        // a separate texture and image is read through _Other.
        Graphics::Blit(throughProperty ? *other : *image, *image, m);
        // All pixels started at 0, so each must end at 0.1. Reading the live image from left to
        // right would give 0.1, 0.2, 0.3 and 0.4.
        for (int x = 0; x < 4; ++x)
            EXPECT_FLOAT_EQ(image->Texel(x, 0).r, 0.1f)
                << x << (throughProperty ? " through _Other" : " as source");
        EXPECT_EQ(m.GetTexture("_Other"), image) << "the material keeps its texture";
    }
}

// On a frame nobody looks at, a blit is journalled but its pass does not run.
TEST(ImageEffect, UnseenPassesAreJournalledButNotRun) {
    Fixture f;
    // The gain keeps its default of 1 and no lift is set, so passes that run give back the
    // background's red of 0.25.
    f.cam->gameObject().AddComponent<TwoPassEffect>();
    auto& state = RenderState::Current();
    for (bool unseen : {false, true}) {
        // A value the passes would not produce, so the pixel tells whether they drew.
        Graphics::screenImage()->Clear(Color(0.6f));
        state.skipUnseenPasses = unseen;
        f.tw.Step();
        // The state is shared through Current, so the flag is cleared as soon as the frame is
        // done.
        state.skipUnseenPasses = false;
        // Two entries either way: skipping the drawing must not change what is recorded.
        EXPECT_EQ(Graphics::journal().size(), 2u) << unseen;
        const float r = Graphics::screenImage()->Texel(0, 0).r;
        if (unseen) {
            EXPECT_FLOAT_EQ(r, 0.6f) << "the screen keeps what it had";
        } else {
            EXPECT_FLOAT_EQ(r, 0.25f) << "the passes drew the background";
        }
    }
}
