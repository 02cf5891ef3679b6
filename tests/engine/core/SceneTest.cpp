/*
 * Checks scene loading, what survives it, and how objects are copied. The scene tests register
 * builder functions under names, request a load and step the world, since the switch happens at
 * the end of a frame; a journal and Ref handles show which hooks ran and what is gone. The last
 * tests copy objects with Instantiate and check which components come along and where their
 * references point.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Registry.h"
#include "engine/core/Singleton.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
// Lets BuildLevel, a free function, reach the journal of the running fixture; SetUp has to set it
// before a scene is loaded.
Journal* sceneJournal = nullptr;
}

class Manager : public Component, public Singleton<Manager> {
  public:
    void Awake() override {
        // A duplicate fails the claim and leaves at once; code added to Awake belongs below this
        // line, where the instance is known to be the one in Ins.
        if (!ClaimSingleton(true)) return;
    }
};

static void BuildLevel(World& w, const std::string& id) {
    auto& o = w.Create(id);
    auto& r = o.AddComponent<Recorder>();
    // Set after AddComponent, yet the journal still gets boot.Awake: the hooks of a scene being
    // built wait until these fields are filled in.
    r.journal = sceneJournal;
    r.id = id;
}

class SceneFixture : public ::testing::Test {
  protected:
    // Declared before tw so that it is destroyed after it: hooks that run during the world's
    // teardown still write to a live journal.
    Journal j;
    TestWorld tw;
    void SetUp() override {
        sceneJournal = &j;
        tw->scenes().SetBuildList({"Boot", "Level"});
        tw->scenes().RegisterBuilder("Boot", [](World& w) { BuildLevel(w, "boot"); });
        tw->scenes().RegisterBuilder("Level", [](World& w) { BuildLevel(w, "level"); });
        tw->scenes().sceneLoaded.Add([this](const Scene& s) { j.Add("loaded " + s.name); });
    }
};

TEST_F(SceneFixture, FirstSceneRaisesLoadedBeforeStart) {
    tw->scenes().LoadScene(0);
    EXPECT_TRUE(j.lines.empty());  // at the end of the frame
    tw.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"boot.Awake", "boot.OnEnable", "loaded Boot"}));
    // Start waits for the frame after the load, so a sceneLoaded handler can still prepare objects
    // before it.
    tw.Step();
    EXPECT_EQ(j.lines[3], "boot.Start");
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Boot");
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 0);
}

TEST_F(SceneFixture, LoadKeepsPersistentObjectsAndDestroysTheRest) {
    tw->scenes().LoadScene("Boot");
    tw.Step();
    auto& keeper = tw->Create("keeper");
    auto& child = tw->Create("child");
    child.transform().SetParent(&keeper.transform());
    tw->DontDestroyOnLoad(child);  // applies to the root
    // A Ref tests false once its object is destroyed, so these can be asked after the load, when a
    // plain pointer could dangle.
    Ref<SceneObject> boot(tw->Find("boot")), k(keeper), c(child);
    tw->scenes().LoadScene("Level");
    tw.Step();
    EXPECT_FALSE(boot);
    EXPECT_TRUE(k);
    EXPECT_TRUE(c);
    EXPECT_TRUE(j.Has("boot.OnDestroy"));
    EXPECT_NE(tw->Find("level"), nullptr);
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 1);
}

TEST_F(SceneFixture, UnknownSceneIsLoggedAndIgnored) {
    tw->scenes().LoadScene("Nowhere");
    // The build list has two entries, so index 7 is as unknown as the name; each call logs one
    // error and no scene becomes active.
    tw->scenes().LoadScene(7);
    tw.Step();
    EXPECT_EQ(tw.CountLogs(LogType::Error), 2);
    EXPECT_FALSE(tw->scenes().GetActiveScene().IsValid());
}

TEST_F(SceneFixture, BuildListLookups) {
    tw->scenes().SetBuildList({"Boot", "Level", "Menu"});  // Menu has no builder and there is no file loader
    // Menu has index 2 although it can't be loaded: the index and name lookups go by the list
    // alone, while CanLoad needs a way to build the scene.
    const std::pair<std::string, int> indices[] = {{"Boot", 0}, {"Level", 1}, {"Menu", 2}, {"Nowhere", -1}};
    for (const auto& [name, index] : indices)
        EXPECT_EQ(tw->scenes().BuildIndexOf(name), index) << name;
    const std::pair<int, std::string> names[] = {{-1, ""}, {0, "Boot"}, {2, "Menu"}, {3, ""}};
    for (const auto& [index, name] : names)
        EXPECT_EQ(tw->scenes().NameOf(index), name) << index;
    const std::pair<std::string, bool> loadable[] = {{"Boot", true}, {"Menu", false}, {"", false}};
    for (const auto& [name, can] : loadable)
        EXPECT_EQ(tw->scenes().CanLoad(name), can) << name;
}

TEST_F(SceneFixture, ABuiltSceneOutsideTheBuildListLoadsWithoutAnIndex) {
    tw->scenes().RegisterBuilder("Sandbox", [](World& w) { BuildLevel(w, "sandbox"); });
    tw->scenes().LoadScene("Sandbox");
    tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Sandbox");
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, -1);
    EXPECT_NE(tw->Find("sandbox"), nullptr);
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
}

TEST_F(SceneFixture, AsyncLoadOfAnUnknownSceneIsDoneAtOnce) {
    // Index 2 is one past the end of the two-entry list. A refused load gives an operation that is
    // already done, not null, so code that awaits it isn't left hanging.
    for (const auto& op : {tw->scenes().LoadSceneAsync("Nowhere"), tw->scenes().LoadSceneAsync(2)}) {
        EXPECT_TRUE(op->isDone());
        EXPECT_FLOAT_EQ(op->progress(), 1.f);
    }
    EXPECT_FALSE(tw->scenes().loadPending());
    EXPECT_EQ(tw.CountLogs(LogType::Error), 2);
}

TEST_F(SceneFixture, AsyncLoadReportsDone) {
    auto op = tw->scenes().LoadSceneAsync("Level");
    EXPECT_FALSE(op->isDone());
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
}

TEST_F(SceneFixture, SingletonSurvivesLoadsAndDuplicateDestroysItself) {
    auto& first = tw->Create("m1").AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins.get(), &first);
    auto& dupObj = tw->Create("m2");
    Ref<SceneObject> dup(dupObj);
    // The duplicate destroys its object within this call, so the reference that AddComponent
    // returns must not be used.
    dupObj.AddComponent<Manager>();
    EXPECT_FALSE(dup);
    EXPECT_EQ(Manager::Ins.get(), &first);
    tw->scenes().LoadScene("Level");
    tw.Step();
    EXPECT_EQ(Manager::Ins.get(), &first);
    tw->DestroyImmediate(first.gameObject());
    EXPECT_FALSE(Manager::Ins);
}

// Defers the destruction of another object or component from its OnDestroy, as an item does with its picture.
class DestroysOther : public Component {
  public:
    Ref<SceneObject> object;
    Ref<Component> component;
    void OnDestroy() override {
        if (object) world().Destroy(*object);
        if (component) world().Destroy(*component);
    }
};

struct DeferredDuringUnload {
    const char* name;
    bool component;   // the component of the target instead of the object
    bool persistent;  // the target survives the unload
};

class UnloadDefersDestroy : public ::testing::TestWithParam<DeferredDuringUnload> {};

// Unloading One destroys A first, whose OnDestroy defers the destruction of the target. A target
// that isn't persistent is then freed by the same unload, before its deferred destruction comes
// up; a persistent one stays, and the deferred destruction reaches it in a later frame.
TEST_P(UnloadDefersDestroy, OfATargetTheUnloadFreesOrKeeps) {
    const auto p = GetParam();
    TestWorld tw;
    Ref<SceneObject> target;
    tw->scenes().SetBuildList({"One", "Two"});
    tw->scenes().RegisterBuilder("One", [&](World& w) {
        auto& a = w.Create("A");  // first, so the unload destroys it first
        auto& b = w.Create("Picture");
        auto& r = b.AddComponent<Recorder>();
        if (p.persistent) w.DontDestroyOnLoad(b);
        auto& d = a.AddComponent<DestroysOther>();
        if (p.component)
            d.component = &r;
        else
            d.object = &b;
        target = &b;
    });
    tw->scenes().RegisterBuilder("Two", [](World&) {});
    tw->scenes().LoadScene("One");
    tw.Step();
    tw->scenes().LoadScene("Two");
    tw.Step();
    // Right after the load only persistence decides, since the deferred destruction of a
    // persistent target hasn't been carried out yet.
    EXPECT_EQ(bool(target), p.persistent);
    tw.Step();
    tw.Step();
    if (p.persistent) {
        EXPECT_EQ(bool(target), p.component);  // only its component was destroyed
        if (target) {
            EXPECT_EQ(target->GetComponent<Recorder>(), nullptr);
        }
    } else {
        EXPECT_FALSE(target);
    }
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Scene, UnloadDefersDestroy,
                         ::testing::Values(DeferredDuringUnload{"Object", false, false},
                                           DeferredDuringUnload{"Component", true, false},
                                           DeferredDuringUnload{"PersistentObject", false, true},
                                           DeferredDuringUnload{"PersistentComponent", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Waypoint {
    float wait = 0;
    Ref<SceneObject> target;
    // Lists the fields of a plain struct, so that copying a Linker can reach the target inside
    // each path entry and redirect it.
    static void Reflect(FieldList<Waypoint>& f) {
        f.Field("wait", &Waypoint::wait).Field("target", &Waypoint::target);
    }
};

class Linker : public Component {
  public:
    Ref<SceneObject> other;
    Ref<Linker> peer;
    std::vector<Waypoint> path;
    int number = 0;
    Vec3 offset{0, 0, 0};
};
// Instantiate leaves out a component type that isn't registered, as the last test shows, so Linker
// needs this to be copied at all. Its fields span plain values, references and a vector of
// structs.
REGISTER_COMPONENT_AT_STARTUP(Linker, .Field("other", &Linker::other)
                                          .Field("peer", &Linker::peer)
                                          .Field("path", &Linker::path)
                                          .Field("number", &Linker::number)
                                          .Field("offset", &Linker::offset));

// References into the copied tree must lead to the copy's own objects, while those leading outside
// keep their target: path[0] stays on outside, path[1] moves from child to the copied child.
TEST(Instantiate, CopiesTreeAndRemapsInnerReferences) {
    TestWorld tw;
    auto& outside = tw->Create("outside");
    auto& root = tw->Create("root");
    auto& child = tw->Create("child");
    child.transform().SetParent(&root.transform());
    child.transform().SetLocalPosition({1, 2, 3});
    // An inactive child must still be copied and found by name, and stay inactive in the copy.
    child.SetActive(false);
    auto& a = root.AddComponent<Linker>();
    auto& b = child.AddComponent<Linker>();
    a.other = &child;
    a.peer = &b;
    a.number = 7;
    a.offset = {1, 0, 0};
    a.path = {{0.5f, &outside}, {1.5f, &child}};
    b.other = &outside;

    auto& copy = tw->Instantiate(root, {10, 0, 0}, Quat{1, 0, 0, 0});
    ASSERT_NE(&copy, &root);
    auto* ca = copy.GetComponent<Linker>();
    ASSERT_NE(ca, nullptr);
    Transform* cchild = copy.transform().Find("child");
    ASSERT_NE(cchild, nullptr);
    EXPECT_FALSE(cchild->gameObject().activeSelf());
    EXPECT_EQ(ca->other.get(), &cchild->gameObject());
    EXPECT_EQ(ca->peer.get(), cchild->gameObject().GetComponent<Linker>());
    EXPECT_EQ(ca->number, 7);
    EXPECT_EQ(ca->offset, Vec3(1, 0, 0));
    ASSERT_EQ(ca->path.size(), 2u);
    EXPECT_EQ(ca->path[0].target.get(), &outside);
    EXPECT_EQ(ca->path[1].target.get(), &cchild->gameObject());
    EXPECT_FLOAT_EQ(ca->path[1].wait, 1.5f);
    EXPECT_EQ(cchild->gameObject().GetComponent<Linker>()->other.get(), &outside);
    // The child keeps its local x of 1 under a root placed at x = 10, which gives 11.
    EXPECT_NEAR(cchild->position().x, 11.f, 1e-5);
}

TEST(Instantiate, UnregisteredComponentIsReported) {
    TestWorld tw;
    auto& o = tw->Create("o");
    o.AddComponent<Recorder>();
    // Recorder is never registered, so the copy is made without it and the gap is logged.
    auto& c = tw->Instantiate(o);
    EXPECT_EQ(c.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(tw.HasLog("not registered"));
}
