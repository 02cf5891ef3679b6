// A scene file: loaded as a scene with every registered component type, then as a template into the same
// scene; a few frames run (the navigation mesh is built at the load), then the scene unloads.
// Two shipped templates let entries place copies: "Fuzz/lamp" and "Fuzz/loop", which places itself.
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/SceneFile.h"
#include "fuzz/support/FuzzTarget.h"

namespace {

std::string_view input;  // the text the scene builder reads

void BuildInput(engine::World& world) {
    if (auto json = engine::ParseJson(input, "fuzz.json")) engine::SceneFile::Build(world, *json, "fuzz.json");
    if (auto t = engine::ObjectTemplate::FromText(input, "fuzz", "fuzz.object.json")) t->Instantiate(world);
}

engine::World& MakeWorld() {
    auto folder = fuzz::Setup() / "shipped" / "Resources" / "Fuzz";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "lamp.object.json")
        << R"({"objects": [{"name": "Lamp", "components": [{"type": "AudioSource", "playOnAwake": false}],)"
        << R"( "children": [{"name": "Bulb", "components": [{"type": "BoxCollider", "isTrigger": true}]}]}]})";
    std::ofstream(folder / "loop.object.json")
        << R"({"objects": [{"name": "Loop", "children": [{"template": "Fuzz/loop"}, {"template": "Fuzz/lamp"}]}]})";
    static auto world = std::make_unique<engine::World>();
    world->scenes().SetBuildList({"Fuzz", "Empty"});
    world->scenes().RegisterBuilder("Fuzz", &BuildInput);
    world->scenes().RegisterBuilder("Empty", [](engine::World&) {});
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World& world = MakeWorld();
    input = std::string_view(reinterpret_cast<const char*>(data), size);
    constexpr float dt = 0.02f;
    world.scenes().LoadScene("Fuzz");
    world.Step(dt);  // loads at the end of the frame: the creation hooks, the navigation mesh
    for (int frame = 0; frame < 3; ++frame)
        world.Step(dt);
    world.scenes().LoadScene("Empty");
    world.Step(dt);  // unloads: destroy hooks, deferred destroys of other objects
    world.Step(dt);
    // What made itself persistent goes too, so that no input leaves objects for the next.
    for (engine::SceneObject* root : world.RootObjects())
        world.DestroyImmediate(*root);
    world.Step(dt);
    return 0;
}
