/*
 * Checks that a Ref reads null once its target is gone, whether through a destroy, a scene unload
 * or the reuse of its slot. A handle carries a slot and a generation, so it can be kept, copied
 * and compared after the target's memory has gone to another object. Further tests cover handles
 * inside copied trees, type checks on binding and handles kept in a RaycastHit.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A holder compiled while its target is only declared.
struct Later;
// Comparing and testing handles must compile here, where Later is still incomplete; only reading
// through one needs the full type.
struct Holder {
    Ref<Later> later;
    Ref<Later> other;
    bool Same() const { return later == other; }
    bool Set() const { return static_cast<bool>(later); }
};
// Together these keep a handle to 8 bytes with no copy or destroy code of its own, so structs made
// of handles stay cheap to pass by value.
static_assert(sizeof(Ref<Later>) == 8);
static_assert(std::is_trivially_copyable_v<Holder>);

struct Later : Component {
    int value = 3;
};

struct Keeper : Component {
    Ref<SceneObject> target;
    Ref<Keeper> peer;
};

}  // namespace

// Both handles are listed as fields so that a copy of a tree can find them and point them at its
// own parts.
REGISTER_COMPONENT_AT_STARTUP(Keeper, .Field("target", &Keeper::target).Field("peer", &Keeper::peer));

TEST(Handle, ReadsNullOnceItsTargetIsDestroyed) {
    TestWorld tw;
    auto& o = tw->Create("o");
    auto& later = o.AddComponent<Later>();
    Holder h{&later, &later};
    ASSERT_TRUE(h.Set());
    EXPECT_EQ(h.later->value, 3);
    EXPECT_TRUE(h.Same());
    Ref<SceneObject> obj = &o;
    tw->Destroy(o);
    EXPECT_TRUE(h.later);  // a deferred destroy lands at the end of the frame
    tw.Step();
    EXPECT_FALSE(h.Set());
    EXPECT_EQ(h.later.get(), nullptr);
    EXPECT_FALSE(obj);
    EXPECT_TRUE(h.Same());  // two null handles compare equal
}

TEST(Handle, ReadsNullAfterTheSceneUnloadsUnlessThePersistentTargetSurvives) {
    TestWorld tw;
    tw->scenes().SetBuildList({"A", "B"});
    tw->scenes().RegisterBuilder("A", [](World& w) { w.Create("scenery"); });
    tw->scenes().RegisterBuilder("B", [](World&) {});
    tw->scenes().LoadScene("A");
    // The load is carried out by the step, so scenery can be looked up only afterwards.
    tw.Step();
    Ref<SceneObject> scenery = tw->Find("scenery");
    ASSERT_TRUE(scenery);
    auto& kept = tw->Create("kept");
    tw->DontDestroyOnLoad(kept);
    Ref<SceneObject> persistent = &kept;
    tw->scenes().LoadScene("B");
    tw.Step();
    EXPECT_FALSE(scenery);
    EXPECT_EQ(persistent.get(), &kept);
}

TEST(Handle, ACopyOfATreeHasItsOwnHandles) {
    TestWorld tw;
    auto& root = tw->Create("root");
    auto& child = tw->Create("child");
    child.transform().SetParent(&root.transform());
    auto& a = root.AddComponent<Keeper>();
    auto& b = child.AddComponent<Keeper>();
    a.target = &child;
    a.peer = &b;
    // Taken now because the reference a dangles once root is destroyed below.
    Ref<Keeper> original = &a;

    Ref<Keeper> copy = tw->Instantiate(root).GetComponent<Keeper>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->target, a.target);
    // The handle must lead to the copied child, not to the child of the original tree.
    EXPECT_EQ(copy->target.get(), &copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(copy->peer.get(), copy->target->GetComponent<Keeper>());

    tw->DestroyImmediate(root);
    EXPECT_FALSE(original);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->target && copy->peer);
    // One destroy clears both handles, as peer is a component on the object that target names.
    tw->DestroyImmediate(*copy->target);
    EXPECT_FALSE(copy->target);
    EXPECT_FALSE(copy->peer);
}

TEST(Handle, AStaleHandleToAReusedSlotReadsNull) {
    TestWorld tw;
    auto& first = tw->Create("first");
    Ref<SceneObject> stale = &first;
    // Read before the destroy, to recognise the slot when a new object gets it.
    uint32_t slot = stale.slot();
    tw->DestroyImmediate(first);
    tw.Step();  // frees the object
    SceneObject* reuser = nullptr;
    // The freed slot need not go to the very next object, so up to 16 are made.
    for (int i = 0; i < 16 && !reuser; ++i) {
        auto& o = tw->Create("next");
        if (o.handleSlot() == slot) reuser = &o;
    }
    ASSERT_NE(reuser, nullptr) << "the freed slot was not reused";
    Ref<SceneObject> fresh = reuser;
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_EQ(fresh.get(), reuser);
    // Slot numbers match here, so the generation is all that tells the old handle from the new
    // one.
    EXPECT_NE(stale.generation(), fresh.generation());
    EXPECT_FALSE(stale == fresh);
}

TEST(Handle, BindingChecksTheTargetsType) {
    TestWorld tw;
    auto& o = tw->Create("o");
    auto& later = o.AddComponent<Later>();
    Ref<Keeper> keeper;
    EXPECT_FALSE(keeper.SetObject(&later));
    EXPECT_FALSE(keeper);
    Ref<Component> any;
    // A handle to the base class takes any component, while a Ref<Later> below refuses a
    // SceneObject but accepts null, which clears it.
    EXPECT_TRUE(RefTarget::Of(any).Set(&later));
    EXPECT_EQ(any.get(), &later);
    Ref<Later> typed;
    EXPECT_FALSE(RefTarget::Of(typed).Set(&o));
    EXPECT_TRUE(RefTarget::Of(typed).Set(nullptr));
    EXPECT_FALSE(typed);
}

TEST(Handle, AKeptRaycastHitReadsNullOnceTheColliderIsGone) {
    TestWorld tw;
    auto& wall = tw->Create("wall");
    wall.transform().SetPosition({0, 0, 5});
    wall.AddComponent<BoxCollider>();
    tw.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.transform.get(), &wall.transform());
    RaycastHit kept = hit;
    tw->DestroyImmediate(wall);
    EXPECT_FALSE(kept.collider);
    EXPECT_FALSE(kept.transform);
    EXPECT_EQ(kept.rigidbody, nullptr);
}
