/*
 * Checks when a component's hooks run, from Awake to OnDestroy, and how activation, destruction,
 * exceptions and time scale change that. Recorder components write each hook into a Journal, and
 * the tests compare its lines after stepping the world. Awake and OnEnable come at once when a
 * component is added to an active object, while Start waits for the next step. The later tests
 * cover messages sent by name, systems made in the middle of a frame and which World is current.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(Lifecycle, HooksRunInFrameOrder) {
    Journal j;
    TestWorld tw(0.02f);
    AddRecorder(tw.world(), j, "a");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    j.lines.clear();
    tw.Step();
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnGUI"}));
    j.lines.clear();
    tw.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnGUI"}));
}

TEST(Lifecycle, UpdatesFollowCreationOrder) {
    Journal j;
    TestWorld tw;
    AddRecorder(tw.world(), j, "a");
    AddRecorder(tw.world(), j, "b");
    tw.Step();
    EXPECT_LT(j.IndexOf("a.Update"), j.IndexOf("b.Update"));
    // All pending Starts run before the first Update, so b is started even before a, the older
    // one, updates.
    EXPECT_LT(j.IndexOf("b.Start"), j.IndexOf("a.Update"));
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNoStartOrUpdateUntilEnabled) {
    Journal j;
    TestWorld tw;
    // Without this the component would be awake and enabled as soon as it was added, before
    // SetEnabled(false) could take effect.
    tw->SuspendAwake();
    auto& o = tw->Create("o");
    auto& r = o.AddComponent<Recorder>();
    r.journal = &j;
    r.SetEnabled(false);
    tw->ResumeAwake();
    tw.Step(2);
    // Being disabled holds back OnEnable and Start but not Awake.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.Awake"}));
    r.SetEnabled(true);
    tw.Step();
    EXPECT_TRUE(j.Has("r.OnEnable"));
    EXPECT_TRUE(j.Has("r.Start"));
    EXPECT_TRUE(j.Has("r.Update"));
}

TEST(Lifecycle, DeactivatedObjectGetsNothingAndReactivationEnablesAgain) {
    Journal j;
    TestWorld tw;
    auto& r = AddRecorder(tw.world(), j, "r");
    tw.Step();
    r.gameObject().SetActive(false);
    EXPECT_EQ(j.lines.back(), "r.OnDisable");
    j.lines.clear();
    tw.Step(2);
    EXPECT_TRUE(j.lines.empty());
    r.gameObject().SetActive(true);
    tw.Step();
    EXPECT_EQ(j.lines.front(), "r.OnEnable");
    EXPECT_TRUE(j.Has("r.Update"));
    EXPECT_FALSE(j.Has("r.Start"));  // Start runs once
}

TEST(Lifecycle, InactiveParentHoldsBackAwakeOfChildren) {
    Journal j;
    TestWorld tw;
    auto& parent = tw->Create("parent");
    parent.SetActive(false);
    tw->SuspendAwake();
    auto& child = tw->Create("child");
    child.transform().SetParent(&parent.transform());
    auto& r = child.AddComponent<Recorder>();
    r.journal = &j;
    tw->ResumeAwake();
    EXPECT_FALSE(child.activeInHierarchy());
    tw.Step();
    EXPECT_TRUE(j.lines.empty());
    // Awake and OnEnable, held back so far, run inside this call; no step is needed.
    parent.SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

class SelfDestroyer : public Component {
  public:
    // Static because the component is gone by the time the test looks. They keep their values
    // between runs, so a test has to zero them first.
    static inline int awakes = 0, enables = 0, starts = 0, destroys = 0;
    void Awake() override {
        ++awakes;
        // Destroys this component while its own Awake is running, so no member may be touched
        // after this line.
        world().DestroyImmediate(gameObject());
    }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void OnDestroy() override { ++destroys; }
};

TEST(Lifecycle, DestroyImmediateFromAwakeSkipsTheRemainingHooks) {
    TestWorld tw;
    SelfDestroyer::awakes = SelfDestroyer::enables = SelfDestroyer::starts = SelfDestroyer::destroys = 0;
    auto& o = tw->Create("dup");
    Ref<SceneObject> ref(o);
    // The object is already destroyed when this returns, so the returned reference must not be
    // used.
    o.AddComponent<SelfDestroyer>();
    EXPECT_FALSE(ref);
    tw.Step(2);
    EXPECT_EQ(SelfDestroyer::awakes, 1);
    EXPECT_EQ(SelfDestroyer::enables, 0);
    EXPECT_EQ(SelfDestroyer::starts, 0);
    // OnDestroy still runs, because Awake did.
    EXPECT_EQ(SelfDestroyer::destroys, 1);
}

class Thrower : public Component {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST(Lifecycle, ExceptionInHookIsLoggedAndFrameGoesOn) {
    Journal j;
    TestWorld tw;
    auto& t = tw->Create("t").AddComponent<Thrower>();
    AddRecorder(tw.world(), j, "after");
    tw.Step(2);
    // A component that throws is not switched off: two steps give two updates and two logged
    // exceptions.
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(tw.CountLogs(LogType::Exception), 2);
    EXPECT_TRUE(tw.HasLog("boom"));
    EXPECT_TRUE(j.Has("after.Update"));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReadNull) {
    Journal j;
    TestWorld tw;
    auto& r = AddRecorder(tw.world(), j, "r");
    Ref<Recorder> handle(r);
    Ref<SceneObject> obj(r.gameObject());
    tw.Step();
    tw->Destroy(r.gameObject());
    EXPECT_TRUE(handle);  // still there until the frame ends
    // The destroy was asked for between steps, so the object goes at the end of this one.
    tw.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(obj);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(j.Has("r.OnDestroy"));
    EXPECT_EQ(tw->Find("obj"), nullptr);
}

TEST(Lifecycle, TimedDestroyWaitsForItsDelay) {
    TestWorld tw(0.1f);
    auto& o = tw->Create("o");
    Ref<SceneObject> ref(o);
    // Frames last 0.1 s: after three steps 0.3 s have passed and the object stays, and the fourth
    // brings 0.4 s. A delay between two frames keeps rounding from deciding the result.
    tw->Destroy(o, 0.35f);
    tw.Step(3);
    EXPECT_TRUE(ref);
    tw.Step(1);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingParentDestroysChildren) {
    TestWorld tw;
    auto& p = tw->Create("p");
    auto& c = tw->Create("c");
    c.transform().SetParent(&p.transform());
    Ref<SceneObject> child(c);
    tw->DestroyImmediate(p);
    EXPECT_FALSE(child);
}

TEST(Lifecycle, TimeScaleScalesDeltaAndFixedSteps) {
    Journal j;
    TestWorld tw(0.02f);
    AddRecorder(tw.world(), j, "r");
    Time::SetTimeScale(1e-5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f);
    j.lines.clear();
    // Ten frames add up to 10 * 0.02 * 1e-5 = 2e-6 s of scaled time, too little for a fixed step.
    // The unscaled delta stays at 0.02.
    tw.Step(10);
    EXPECT_FALSE(j.Has("r.FixedUpdate"));
    EXPECT_NEAR(Time::deltaTime, 0.02f * 1e-5f, 1e-12);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.02f);
}

class Counter : public Component {
  public:
    int count = 0;
    float value = 0;
    std::string text;
    void Bump() { ++count; }
    void SetValue(float v) { value = v; }
    void SetText(const std::string& t) { text = t; }
};
// SendMessage finds methods by the names given here, so a method left out could not be reached.
REGISTER_COMPONENT_AT_STARTUP(Counter, .Field("count", &Counter::count)
                                           .Message("Bump", &Counter::Bump)
                                           .Message("SetValue", &Counter::SetValue)
                                           .Message("SetText", &Counter::SetText));

TEST(Messages, ReachEveryReceiverIncludingDisabledOnes) {
    TestWorld tw;
    auto& o = tw->Create("o");
    auto& a = o.AddComponent<Counter>();
    auto& b = o.AddComponent<Counter>();
    // Disabling stops the frame hooks but not messages, so b must count along with a.
    b.SetEnabled(false);
    EXPECT_TRUE(o.SendMessage("Bump"));
    EXPECT_TRUE(o.SendMessage("SetValue", 2));  // int converts to float
    EXPECT_TRUE(o.SendMessage("SetText", std::string("hi")));
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
    EXPECT_FLOAT_EQ(b.value, 2.f);
    EXPECT_EQ(a.text, "hi");
}

TEST(Messages, NoReceiverIsFineUnlessRequired) {
    TestWorld tw;
    auto& o = tw->Create("o");
    // The result is false both times; only RequireReceiver turns a missing receiver into a logged
    // error.
    EXPECT_FALSE(o.SendMessage("Nobody"));
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
    EXPECT_FALSE(o.SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver));
    EXPECT_TRUE(tw.HasLog("SendMessage Nobody has no receiver"));
}

TEST(Messages, WrongArgumentTypeIsLoggedNotCalled) {
    TestWorld tw;
    auto& o = tw->Create("o");
    auto& c = o.AddComponent<Counter>();
    // A float does not convert to a string, unlike the int passed to SetValue above, so the method
    // is not called and text stays empty.
    o.SendMessage("SetText", 3.5f);
    EXPECT_EQ(c.text, "");
    EXPECT_TRUE(tw.HasLog("wrong type"));
}

struct LateSystem : WorldSystem {
    // Static because the test never gets hold of the system, which MakerSystem creates.
    static inline int frames = 0;
    void BeginFrame(World&) override { ++frames; }
};
struct MakerSystem : WorldSystem {
    // GetSystem creates the system on first use and returns the same one later, so calling it
    // every frame adds no second one.
    void BeginFrame(World& w) override { w.GetSystem<LateSystem>(); }
};

TEST(Systems, MadeDuringAPhaseTakePartInTheRestOfTheFrame) {
    TestWorld tw;
    LateSystem::frames = 0;
    tw->GetSystem<MakerSystem>();
    tw.Step();
    // LateSystem is created while BeginFrame is being run over the systems and must still get its
    // call in that same pass.
    EXPECT_EQ(LateSystem::frames, 1);
    tw.Step();
    EXPECT_EQ(LateSystem::frames, 2);
}

TEST(World, CurrentIsNeverADestroyedWorld) {
    struct Order {
        const char* name;
        bool firstGoesFirst;
    };
    for (Order order : {Order{"creation order", true}, Order{"reverse order", false}}) {
        // Whatever was current before the test, possibly null, has to be current again once both
        // worlds are gone.
        World* outer = World::Current();
        auto a = std::make_unique<World>();
        auto b = std::make_unique<World>();
        EXPECT_EQ(World::Current(), b.get()) << order.name;
        // b is current as the newest world; stepping a makes a current instead.
        a->Step(0.01f);
        EXPECT_EQ(World::Current(), a.get()) << "the stepping world runs";
        (order.firstGoesFirst ? a : b).reset();
        // In creation order the current world a goes first and b must take over; in reverse order
        // b goes and a simply stays current.
        World* left = (a ? a : b).get();
        EXPECT_EQ(World::Current(), left) << order.name;
        (a ? a : b).reset();
        EXPECT_EQ(World::Current(), outer) << order.name;
    }
}
