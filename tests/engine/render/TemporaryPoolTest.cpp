#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Holds a temporary from one update to the next, giving the last one back at the top of each; with leak it
// keeps the first for good.
class PoolHolder : public Component {
  public:
    bool leak = false;
    std::shared_ptr<RenderTexture> held;
    void Update() override {
        if (held && leak) return;
        if (held) RenderTexture::ReleaseTemporary(held);
        held = RenderTexture::GetTemporary(16, 8, 16);
    }
    void OnDisable() override {
        if (held && !leak) RenderTexture::ReleaseTemporary(held);
    }
};

}  // namespace

// A level change leaves no temporary pooled: the ones given back are dropped, a holder gives its own back as
// the level goes, and one still out from the old level is reported and stays with whoever holds it.
TEST(TemporaryPool, ALevelChangeLeavesItEmpty) {
    for (bool leak : {false, true}) {
        TestWorld tw;
        tw->scenes().RegisterBuilder("Cellar", [leak](World& w) {
            auto& o = w.Create("Holder");
            w.SuspendAwake();
            o.AddComponent<PoolHolder>().leak = leak;
            w.ResumeAwake();
        });
        tw->scenes().RegisterBuilder("Yard", [](World&) {});
        tw->scenes().LoadScene("Cellar");
        tw.Step();
        RenderState& state = RenderState::Current();
        auto spare = RenderTexture::GetTemporary(32, 32);
        RenderTexture::ReleaseTemporary(spare);
        ASSERT_EQ(state.temporariesPooled(), 1);
        tw->scenes().LoadScene("Yard");  // at the end of the holder's first update
        tw.Step();
        EXPECT_EQ(state.temporariesInUse(), leak ? 1 : 0) << "leak " << leak;
        EXPECT_EQ(state.temporariesPooled(), leak ? 1 : 0) << "leak " << leak;
        EXPECT_EQ(tw.HasLog("Temporary render texture 16x8 taken in frame"), leak);
        EXPECT_EQ(tw.HasLog("was not released when the scene changed"), leak);
    }
}
