/*
 * Drives the scene and template loader from end to end: JSON text goes into the test world's asset
 * folder, is loaded through the build list, SceneFile or Resources, and the resulting objects and
 * captured log are then compared with what the text asked for. A small probe component stands in
 * for game code, so that bound fields, and what the creation hook saw of them, can be read back.
 * Bad input is expected to cost as little as possible: a field, a component or a template is
 * dropped with a message, while the rest is built. InstallSceneFiles replaces the world's build
 * list when build.json is readable, so a test's own list has to be set after it or written to the
 * file before it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ik/AimSolver.h"
#include "engine/io/JsonFile.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Fields of each kind a scene file binds, and what its creation hook saw of them.
class Wiring : public Component {
  public:
    Ref<SceneObject> target;
    Ref<AudioSource> speaker;
    std::vector<Ref<Transform>> points;
    int count = 0;
    // Written only by Awake. The starting values false and -1 are ones that a hook running after a
    // successful bind would not leave behind, so a late bind or a hook that did not run shows up.
    bool sawTarget = false;
    int sawCount = -1;
    // Takes a snapshot instead of letting tests read the live fields: a reference bound after the
    // hook would still look right on target, but would leave sawTarget false.
    void Awake() override {
        sawTarget = static_cast<bool>(target);
        sawCount = count;
    }
};

// A world of its own for each test or table row, with a way to put files where the loader looks.
// Scenes go to "scenes/<name>.json" and templates to "Resources/<path>.object.json", and both are
// then loaded by the bare name or path.
struct ShippedScene {
    TestWorld tw;
    // The parent folders come first because std::ofstream does not create them. The stream is a
    // temporary, so it is flushed and closed at the end of its statement and the next call can
    // read the whole text.
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = tw.assetsDir() / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

}  // namespace

// The quoted names are the keys that scene files use. A key that is not bound here, such as
// "colour" in a test below, is reported as an unknown field.
REGISTER_COMPONENT_AT_STARTUP(Wiring, .Field("target", &Wiring::target)
                                          .Field("speaker", &Wiring::speaker)
                                          .Field("points", &Wiring::points)
                                          .Field("count", &Wiring::count));

// Installs twice: first with the list already in the asset folder, then with a two-name list that
// makes the example scene loadable. The first comparison is exact, so a scene added to the shipped
// list, or moved within it, has to be changed here too.
TEST(SceneFile, TheExampleSceneLoadsFromTheBuildList) {
    ShippedScene s;
    InstallSceneFiles(s.tw.world());
    // The shipped list holds the menus below 5 (free indices have empty names), then the levels from 5, then
    // the test rooms.
    EXPECT_EQ(s.tw->scenes().buildList(), (std::vector<std::string>{"Boot",
                                                                    "MainMenu",
                                                                    "EndCredits",
                                                                    "Ranking",
                                                                    "",
                                                                    "Prologue",
                                                                    "Ward",
                                                                    "HudRoom",
                                                                    "StoreRoom",
                                                                    "DataExamples",
                                                                    "AchievementRoom",
                                                                    "EnemyRoom",
                                                                    "SwitchRoom",
                                                                    "Archive",
                                                                    "SpawnerRoom",
                                                                    "ChaseHall",
                                                                    "CutRoom",
                                                                    "HideRoom",
                                                                    "MirrorRoom",
                                                                    "TrackerRoom",
                                                                    "StressHall",
                                                                    "StalkerRoom",
                                                                    "StalkerLanding",
                                                                    "WardBasement",
                                                                    "BoilerRoom"}));
    // The empty name only holds index 4 free, which keeps "Prologue" at 5. It must not count as a
    // scene.
    EXPECT_FALSE(s.tw->scenes().CanLoad(""));
    // "Example" is not in the list above. Its place after "Boot" gives the build index 1 checked
    // below.
    s.Write("scenes/build.json", R"({"scenes": ["Boot", "Example"]})");
    InstallSceneFiles(s.tw.world());
    s.tw->scenes().LoadScene("Example");
    s.tw.Step();
    EXPECT_EQ(s.tw->scenes().GetActiveScene().name, "Example");
    EXPECT_EQ(s.tw->scenes().GetActiveScene().buildIndex, 1);

    SceneObject* door = s.tw->Find("Level/Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->transform().position(), Vec3(2, 0, 5));
    // The angle is worked back from a rotation and so carries rounding, while the position is
    // compared exactly.
    EXPECT_NEAR(door->transform().eulerAngles().y, 90.f, 1e-3);
    auto* anim = door->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_NE(anim->GetClip("door_open"), nullptr);
    EXPECT_FLOAT_EQ(anim->GetClip("door_open")->length, 1.2f);
    auto* creak = door->GetComponent<AudioSource>();
    // Covers both pointers at once, since the next lines read through the source and its clip. A
    // failed ASSERT leaves the test before they are reached.
    ASSERT_TRUE(creak && creak->clip);
    EXPECT_FLOAT_EQ(creak->clip->length(), 1.4f);
    EXPECT_FLOAT_EQ(creak->volume, 0.8f);

    SceneObject* camera = s.tw->FindWithTag("CameraGUI");
    ASSERT_NE(camera, nullptr);
    // Compares addresses: the player must hold the very AudioSource that sits on its own object,
    // not an equal one elsewhere.
    EXPECT_EQ(camera->GetComponent<VideoPlayer>()->targetAudioSource.get(),
              camera->GetComponent<AudioSource>());
    // Reached through its parent's transform. The object has to exist although it is inactive, so
    // the loader builds such objects and does not skip them.
    Transform* hidden = s.tw->Find("Level")->transform().Find("Hidden room");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    // Counts from the creation of the world, so both installs and the load must have been silent.
    // A reference in the example scene that stops resolving is caught here even if no line above
    // looks at it.
    EXPECT_EQ(s.tw.CountLogs(LogType::Warning) + s.tw.CountLogs(LogType::Error), 0);
}

// Puts a different kind of mistake on each object and expects one message per mistake, with the
// file, the object and, where there is one, the field. The load must carry on past them all.
TEST(SceneFile, BadEntriesAreLoggedWithFileObjectAndFieldAndTheRestLoads) {
    ShippedScene s;
    // The references fail for different reasons. "A/Missing" names no object; "B" exists but has
    // no AudioSource for the speaker field; and D's entry asks for the Wiring on "A", which exists
    // but is not the type the field holds.
    s.Write("scenes/Broken.json", R"({"objects": [
        {"name": "A", "components": [
            {"type": "NoSuchThing"},
            {"type": "Wiring", "count": "three", "colour": 1, "target": "A/Missing", "speaker": "B"}]},
        {"name": "B", "layer": "Nowhere", "transform": {"position": [1, 2]}},
        {"name": "C", "components": [{"type": "AudioSource", "clip": "Sounds/none"}]},
        {"name": "D", "active": "no", "components": [
            {"type": "Wiring", "speaker": {"path": "A", "component": "Wiring"}}]}
    ]})");
    s.tw->scenes().SetBuildList({"Broken"});
    InstallSceneFiles(s.tw.world());  // no build.json change: the example's list is read first
    // The install has just replaced the list set before it, so the name is set again; otherwise
    // LoadScene would be asked for a scene that the list lacks.
    s.tw->scenes().SetBuildList({"Broken"});
    s.tw->scenes().LoadScene("Broken");
    s.tw.Step();
    // Paths in messages are relative to the asset folder, which keeps the expected text the same
    // wherever the test world lives.
    const std::string f = "scenes/Broken.json: ";
    EXPECT_TRUE(s.tw.HasLog(f + "object 'A': unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'A': Wiring.count: expected a number"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'A': Wiring has no field 'colour'"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'A': Wiring.target: dangling reference to 'A/Missing'"));
    EXPECT_TRUE(
        s.tw.HasLog(f + "object 'A': Wiring.speaker: 'B' has no object or component of the field's type"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'B': unknown layer \"Nowhere\""));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'B': transform: position: expected an array of numbers"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'C': AudioSource.clip: asset 'Sounds/none' not found"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'D': active: expected a boolean"));
    EXPECT_TRUE(s.tw.HasLog(f + "object 'D': Wiring.speaker: 'A' has no Wiring of the field's type"));
    ASSERT_NE(s.tw->Find("C"), nullptr);
    // A missing clip costs only the clip field; the AudioSource stays.
    EXPECT_NE(s.tw->Find("C")->GetComponent<AudioSource>(), nullptr);
    // The unknown type listed before it, and four unusable fields of its own, do not cost A its
    // Wiring.
    EXPECT_NE(s.tw->Find("A")->GetComponent<Wiring>(), nullptr);
    SceneObject* d = s.tw->Find("D");
    ASSERT_NE(d, nullptr);  // a bad flag keeps the object active
    EXPECT_TRUE(d->activeSelf());
    // A component of the wrong type leaves the reference null rather than bound to something near
    // it.
    EXPECT_EQ(d->GetComponent<Wiring>()->speaker.get(), nullptr);
}

// Tells two outcomes apart. A file of the wrong overall shape leaves the earlier list untouched,
// while a single unreadable entry is dropped and the names around it are used.
TEST(SceneFile, ABadBuildListIsLoggedAndKeepsTheNamesItCanRead) {
    struct Case {
        const char* text;
        std::vector<std::string> list;  // after installing; "Old" is the list before
        // What follows "scenes/build.json: " in the message.
        const char* log;
    };
    // The last row has 3 at index 1. The message gives that index, the entry is dropped, and
    // "Level" moves from index 2 to 1.
    const Case cases[] = {
        {R"(["Boot", "Level"])", {"Old"}, "expected {\"scenes\": [names in build order]}"},
        {R"({"scenes": "Boot"})", {"Old"}, "expected {\"scenes\": [names in build order]}"},
        {R"({"levels": ["Boot"]})", {"Old"}, "expected {\"scenes\": [names in build order]}"},
        {R"({"scenes": ["Boot", 3, "Level"]})", {"Boot", "Level"}, "scene 1 is not a name"},
    };
    for (const Case& c : cases) {
        // A new world for each row: the first three rows expect the same message, and a shared log
        // would let one row pass on another's output.
        ShippedScene s;
        s.Write("scenes/build.json", c.text);
        // A known earlier list is needed to tell "kept" from "emptied".
        s.tw->scenes().SetBuildList({"Old"});
        InstallSceneFiles(s.tw.world());
        EXPECT_EQ(s.tw->scenes().buildList(), c.list) << c.text;
        EXPECT_TRUE(s.tw.HasLog(std::string("scenes/build.json: ") + c.log)) << c.text;
    }
}

// Places the same template twice in one world. The copies share all their names, so a path looked
// up across the world would tie the second copy to the first one's bulb.
TEST(SceneFile, CreationHooksSeeFieldsAndReferencesAndTemplatesCopyIntoThemselves) {
    ShippedScene s;
    // Paths inside a template start at its own root name. The field's type decides what
    // "Lamp/Bulb" yields: the object for target, its AudioSource for speaker, its Transform for
    // points. A reference may be a plain string or an object with a "path".
    s.Write("Resources/Props/lamp.object.json", R"({"objects": [{
        "name": "Lamp", "tag": "Light",
        "components": [{"type": "Wiring", "count": 3, "target": "Lamp/Bulb", "speaker": "Lamp/Bulb",
                        "points": ["Lamp", {"path": "Lamp/Bulb"}]}],
        "children": [{"name": "Bulb", "transform": {"position": [0, 1, 0]},
                      "components": [{"type": "AudioSource", "playOnAwake": false, "enabled": false}]}]
    }]})");
    // The resource path leaves out both the Resources folder and the ".object.json" ending.
    auto tpl = Resources::Load<ObjectTemplate>("Props/lamp");
    ASSERT_TRUE(tpl);
    SceneObject& a = tpl->Instantiate(s.tw.world(), Vec3(5, 0, 0), Identity());
    SceneObject& b = tpl->Instantiate(s.tw.world(), Vec3(-5, 0, 0), Identity());
    for (SceneObject* o : {&a, &b}) {
        auto* w = o->GetComponent<Wiring>();
        ASSERT_NE(w, nullptr);
        // True only if references were bound before Awake ran, even though the bulb is a child of
        // the object being created.
        EXPECT_TRUE(w->sawTarget);
        EXPECT_EQ(w->sawCount, 3);
        SceneObject* bulb = &o->transform().GetChild(0)->gameObject();
        EXPECT_EQ(w->target.get(), bulb);
        EXPECT_EQ(w->speaker.get(), bulb->GetComponent<AudioSource>());
        // A disabled component can still be the target of a reference.
        EXPECT_FALSE(w->speaker->enabled());
        ASSERT_EQ(w->points.size(), 2u);
        EXPECT_EQ(w->points[0].get(), &o->transform());
        EXPECT_EQ(w->points[1].get(), &bulb->transform());
        EXPECT_EQ(o->tag, "Light");
    }
    // The root was placed at (-5, 0, 0) and the bulb's local offset is (0, 1, 0).
    EXPECT_EQ(b.transform().GetChild(0)->position(), Vec3(-5, 1, 0));
    EXPECT_EQ(s.tw.CountLogs(LogType::Warning) + s.tw.CountLogs(LogType::Error), 0);
}

// The depth limit has to hold for scenes and templates alike, and for nesting inside a field value
// as well as for children.
TEST(SceneFile, FilesNestedPastTheLimitAreRefusedWithAnError) {
    // Wraps a leaf in the given number of parents, so the result holds levels + 1 objects. Each
    // parent adds an object and an array: 120 levels give 2 + 240 + 1 = 243 nested brackets, still
    // under the limit of 256 named in the message.
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += R"({"name": "n", "children": [)";
            close += "]}";
        }
        return R"({"objects": [)" + open + R"({"name": "leaf"})" + close + "]}";
    };
    struct Case {
        const char* what;
        std::string text;
        size_t objects;  // built from the scene file
    };
    // The last row has a single object but 100,000 nested arrays in "layer", so counting only
    // child objects would miss it. A count of 0 marks a row that must be refused.
    const Case cases[] = {
        {"120 levels of children", nested(120), 121},
        {"14,000 levels of children", nested(14000), 0},
        {"a deep field value",
         R"({"objects": [{"name": "a", "layer": )" + std::string(100000, '[') + std::string(100000, ']') +
             "}]}",
         0},
    };
    for (const Case& c : cases) {
        ShippedScene s;
        s.Write("scenes/Deep.json", c.text);
        // The same text under both kinds of name, so the scene and the template reader meet the
        // same input.
        s.Write("Resources/Deep.object.json", c.text);
        // Only the growth is compared, whatever the world held before. For a refused file it must
        // be zero, so nothing may be half built.
        size_t before = s.tw->objects().size();
        bool loaded = SceneFile::Load(s.tw.world(), "Deep");
        EXPECT_EQ(loaded, c.objects > 0) << c.what;
        EXPECT_EQ(s.tw->objects().size() - before, c.objects) << c.what;
        EXPECT_EQ(Resources::Load<ObjectTemplate>("Deep") != nullptr, c.objects > 0) << c.what;
        EXPECT_EQ(s.tw.HasLog("nested deeper than 256 levels; not loaded"), c.objects == 0) << c.what;
    }
}

// A value out of range is dropped, not clamped: an agentRadius of 1e30 leaves 0.5 and not the
// upper limit of 100.
TEST(SceneFile, ANumberOutsideTheRangeOfItsFieldIsLoggedAndTheFieldKeepsItsValue) {
    struct Case {
        const char* component;  // one component entry of object 'O'
        // Null for the row whose value is accepted.
        const char* log;        // what follows "object 'O': "
        // Reads the field back as a double, so that float and int fields fit in one table.
        std::function<double(SceneObject&)> value;
        double kept;
    };
    // The limits themselves are allowed: 64 iterations are taken, 2000000000 are not. Messages
    // print a whole-number field as "4" and a fractional one as "5.0".
    const Case cases[] = {
        {R"({"type": "NavMeshSettings", "settings": {"agentRadius": 1e30, "agentHeight": 3}})",
         "NavMeshSettings.settings.agentRadius: 1e+30 is outside 0 to 100; kept 0.5",
         [](SceneObject& o) { return o.GetComponent<NavMeshSettings>()->settings.agentRadius; }, 0.5},
        {R"({"type": "NavMeshSettings", "settings": {"cellSize": -1}})",
         "NavMeshSettings.settings.cellSize: -1 is outside 0 to 10; kept 0.0",
         [](SceneObject& o) { return o.GetComponent<NavMeshSettings>()->settings.cellSize; }, 0},
        {R"({"type": "ParticleSystem", "main": {"duration": 1e300}})",
         "ParticleSystem.main.duration: 1e+300 is outside 0 to 1000000; kept 5.0",
         [](SceneObject& o) { return o.GetComponent<ParticleSystem>()->main.duration; }, 5},
        {R"({"type": "ParticleSystem", "emission": {"rateOverTime": 1e30}})",
         "ParticleSystem.emission.rateOverTime: 1e+30 is outside 0 to 100000; kept 10.0",
         [](SceneObject& o) { return o.GetComponent<ParticleSystem>()->emission.rateOverTime; }, 10},
        {R"({"type": "AimSolver", "iterations": 2000000000})",
         "AimSolver.iterations: 2000000000 is outside 0 to 64; kept 4",
         [](SceneObject& o) { return o.GetComponent<AimSolver>()->iterations; }, 4},
        {R"({"type": "AimSolver", "iterations": 64})", nullptr,
         [](SceneObject& o) { return o.GetComponent<AimSolver>()->iterations; }, 64},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        // Parses from memory without writing a file. The name passed along serves as the prefix of
        // the messages.
        auto json =
            ParseJson(std::string(R"({"objects": [{"name": "O", "components": [)") + c.component + "]}]}",
                      "range.json");
        ASSERT_TRUE(json) << c.component;
        auto roots = SceneFile::Build(tw.world(), *json, "range.json");
        ASSERT_EQ(roots.size(), 1u) << c.component;
        EXPECT_DOUBLE_EQ(c.value(*roots[0]), c.kept) << c.component;
        if (c.log)
            EXPECT_TRUE(tw.HasLog(std::string("range.json: object 'O': ") + c.log)) << c.component;
        else
            EXPECT_EQ(tw.CountLogs(LogType::Warning), 0) << c.component;
    }
}

// The main rule is where a path starts. One written in a template is resolved within that copy,
// and one written in the scene from the scene's roots, even when it sits in a template entry.
TEST(SceneFile, ATemplateEntryPlacesACopyWithTheSceneChangesAndItsOwnReferences) {
    ShippedScene s;
    // Two components of the same type, so that changes can be checked to reach the right one by
    // order.
    s.Write("Resources/Props/lamp.object.json", R"({"objects": [{
        "name": "Lamp", "tag": "Light", "transform": {"position": [0, 3, 0]},
        "components": [{"type": "Wiring", "count": 3, "target": "Lamp/Bulb", "speaker": "Lamp/Bulb"},
                       {"type": "Wiring", "count": 4}],
        "children": [{"name": "Bulb", "components": [{"type": "AudioSource", "playOnAwake": false}]}]
    }]})");
    // A template placing another: the desk's lamp is a copy with the desk's change.
    s.Write("Resources/Props/desk.object.json", R"({"objects": [{
        "name": "Desk", "components": [{"type": "Wiring", "target": "Desk/Lamp/Bulb"}],
        "children": [{"template": "Props/lamp", "components": [{"type": "Wiring", "count": 7}]}]
    }]})");
    // Component entries are matched to the template's by type and order: on "Spare", count 5 goes
    // to the first Wiring, 6 to the second, and 8 finds no third and adds one. The two entries
    // named "Lamp" give the same path twice, which makes a path lookup ambiguous on purpose.
    s.Write("scenes/Room.json", R"({"objects": [
        {"name": "Room", "children": [
            {"template": "Props/lamp", "transform": {"position": [1, 0, 0]}},
            {"template": "Props/lamp", "name": "Lamp", "tag": "Untagged", "transform": {"position": [2, 0, 0]}},
            {"template": "Props/lamp", "name": "Spare", "active": false,
             "components": [{"type": "Wiring", "count": 5, "target": "Room/Lamp"},
                            {"type": "Wiring", "count": 6, "points": ["Spare/Bulb", "Room/Spare/Bulb"]},
                            {"type": "Wiring", "count": 8}, {"type": "NoSuchThing"}],
             "children": [{"name": "Shade"}]}]},
        {"name": "Probe", "components": [{"type": "Wiring", "target": "Room/Spare/Bulb"}]},
        {"template": "Props/desk"}
    ]})");
    ASSERT_TRUE(SceneFile::Load(s.tw.world(), "Room"));
    Transform& room = s.tw->Find("Room")->transform();
    ASSERT_EQ(room.childCount(), 3);
    auto wirings = [](Transform& t) { return t.gameObject().GetComponents<Wiring>(); };
    for (int i = 0; i < 2; ++i) {  // two copies of one path: each binds to its own bulb
        Transform& lamp = *room.GetChild(i);
        EXPECT_EQ(lamp.gameObject().name, "Lamp");
        // The entry's position replaces the template's (0, 3, 0) and is not added to it: the
        // results are x = 1 and x = 2, with y = 0.
        EXPECT_EQ(lamp.localPosition(), Vec3(float(i + 1), 0, 0));
        // The second entry sets "Untagged" outright, and that has to win over the template's
        // "Light". Leaving the tag out inherits it.
        EXPECT_EQ(lamp.gameObject().tag, i == 0 ? "Light" : "Untagged");
        auto w = wirings(lamp);
        ASSERT_EQ(w.size(), 2u);
        EXPECT_EQ(w[0]->target.get(), &lamp.GetChild(0)->gameObject());
        EXPECT_EQ(w[0]->speaker.get(), lamp.GetChild(0)->gameObject().GetComponent<AudioSource>());
        EXPECT_TRUE(w[0]->sawTarget);
    }
    Transform& spare = *room.GetChild(2);
    EXPECT_FALSE(spare.gameObject().activeSelf());
    EXPECT_EQ(spare.localPosition(), Vec3(0, 3, 0));  // the template's own pose
    auto w = wirings(spare);
    ASSERT_EQ(w.size(), 3u);  // two changed in order, one added
    EXPECT_EQ(w[0]->count, 5);
    EXPECT_EQ(w[0]->target.get(), &room.GetChild(0)->gameObject());  // a scene path: the first "Room/Lamp"
    // The entry changed only count and target, so the speaker keeps the template's binding to this
    // copy's own bulb. Changes work field by field.
    EXPECT_EQ(w[0]->speaker.get(), spare.GetChild(0)->gameObject().GetComponent<AudioSource>());
    EXPECT_EQ(w[1]->count, 6);
    // A reference that fails keeps its slot as null, so the second entry is still found at index
    // 1.
    ASSERT_EQ(w[1]->points.size(), 2u);
    EXPECT_EQ(w[1]->points[0].get(), nullptr);  // the scene has no "Spare" root
    EXPECT_EQ(w[1]->points[1].get(), &spare.GetChild(0)->transform());
    EXPECT_EQ(w[2]->count, 8);
    // The template's children come first and those of the entry follow.
    ASSERT_EQ(spare.childCount(), 2);
    EXPECT_EQ(spare.GetChild(1)->gameObject().name, "Shade");
    // An object outside the copy can refer to something inside it by its full scene path.
    EXPECT_EQ(s.tw->Find("Probe")->GetComponent<Wiring>()->target.get(), &spare.GetChild(0)->gameObject());

    SceneObject* desk = s.tw->Find("Desk");
    ASSERT_NE(desk, nullptr);
    Transform& deskLamp = *desk->transform().GetChild(0);
    // The desk template's path crosses into the lamp it places, so the inner copy must exist
    // before the desk's references are resolved.
    EXPECT_EQ(desk->GetComponent<Wiring>()->target.get(), &deskLamp.GetChild(0)->gameObject());
    // 7 replaces the lamp's 3, while the target, which the desk does not mention, stays on the
    // inner bulb.
    EXPECT_EQ(wirings(deskLamp)[0]->count, 7);
    EXPECT_EQ(wirings(deskLamp)[0]->target.get(), &deskLamp.GetChild(0)->gameObject());
    EXPECT_TRUE(s.tw.HasLog("dangling reference to 'Spare/Bulb'"));
    EXPECT_TRUE(s.tw.HasLog("object 'Room/Spare': unknown component type 'NoSuchThing'; skipped"));
    // Exactly the two messages above. A third would mean that one of the valid paths or overrides
    // was rejected.
    EXPECT_EQ(s.tw.CountLogs(LogType::Warning) + s.tw.CountLogs(LogType::Error), 2);
}

// Whatever is wrong with the template, the entry's own object is still built and the load still
// succeeds.
TEST(SceneFile, ATemplateEntryThatCannotBeUsedIsLoggedAndBuiltWithoutIt) {
    struct Case {
        const char* what;
        std::string entry;
        std::string log;
    };
    // The first two rows fail at the entry itself. The loop is noticed one level down, inside the
    // copy, which is why its message says "under 'A'".
    const Case cases[] = {
        {"missing", R"({"name": "A", "template": "Props/none"})",
         "object 'A': template 'Props/none' not found; built without it"},
        {"not a path", R"({"name": "A", "template": 3})",
         "object 'A': 'template' must be a resource path; built without it"},
        {"itself", R"({"name": "A", "template": "Props/loop"})",
         "object under 'A': template 'Props/loop' includes itself; built without it"},
        {"too deep", R"({"name": "A", "template": "Nest/t0"})", "templates nest deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        ShippedScene s;
        s.Write("Resources/Props/loop.object.json",
                R"({"objects": [{"name": "Loop", "children": [{"template": "Props/loop"}]}]})");
        // Twelve different templates, each placing the next, so that the depth limit and not the
        // check for self-inclusion has to end the chain.
        for (int i = 0; i < 12; ++i)
            s.Write("Resources/Nest/t" + std::to_string(i) + ".object.json",
                    R"({"objects": [{"name": "N", "children": [{"template": "Nest/t)" +
                        std::to_string(i + 1) + R"("}]}]})");
        // "After" follows the bad entry in the same list and shows that the load goes on past it.
        s.Write("scenes/Bad.json", R"({"objects": [)" + c.entry + R"(, {"name": "After"}]})");
        ASSERT_TRUE(SceneFile::Load(s.tw.world(), "Bad")) << c.what;
        EXPECT_TRUE(s.tw.HasLog(c.log)) << c.what;
        EXPECT_NE(s.tw->Find("A"), nullptr) << c.what;
        EXPECT_NE(s.tw->Find("After"), nullptr) << c.what;
    }
}

TEST(SceneFile, TemplatesNestEightLevelsDeepAndARootWithoutATextNameIsPlacedAsGameObject) {
    struct Case {
        int levels;
        // Raw JSON text: the quotes are part of "Leaf", while a bare 3 is a number and so not a
        // usable name.
        const char* root;  // the innermost template's root name
        bool refused;
        const char* placedAs;  // the innermost copy's name
    };
    // Eight and nine levels pin the limit from both sides.
    const Case cases[] = {
        {8, R"("Leaf")", false, "Leaf"},
        {9, R"("Leaf")", true, nullptr},
        {1, "3", false, "GameObject"},
    };
    for (const Case& c : cases) {
        ShippedScene s;
        // Writes the links t0 to t(levels - 2); the innermost file follows after the loop. For 8
        // levels that is t0 to t6 and then t7, and for 1 level the loop writes nothing.
        for (int i = 0; i + 1 < c.levels; ++i)
            s.Write("Resources/Chain/t" + std::to_string(i) + ".object.json",
                    R"({"objects": [{"name": "N", "children": [{"template": "Chain/t)" +
                        std::to_string(i + 1) + R"("}]}]})");
        s.Write("Resources/Chain/t" + std::to_string(c.levels - 1) + ".object.json",
                std::string(R"({"objects": [{"name": )") + c.root + "}]}");
        s.Write("scenes/Deep.json", R"({"objects": [{"template": "Chain/t0"}]})");
        ASSERT_TRUE(SceneFile::Load(s.tw.world(), "Deep")) << c.levels;
        EXPECT_EQ(s.tw.HasLog("templates nest deeper than 8 levels"), c.refused) << c.levels;
        if (!c.placedAs) continue;
        // Every linking template contributes one "N". Eight levels give seven of them and then
        // "Leaf"; a single level gives just "GameObject", with no slash before it.
        std::string path = c.levels == 1 ? "" : "N";
        for (int i = 2; i < c.levels; ++i)
            path += "/N";
        path += std::string(path.empty() ? "" : "/") + c.placedAs;
        EXPECT_NE(s.tw->Find(path), nullptr) << c.levels << " " << path;
    }
}
