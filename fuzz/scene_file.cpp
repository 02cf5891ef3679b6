// A scene file: parsed and built into a world with every registered component type, then as a template.
// Two shipped templates let entries place copies: "Fuzz/lamp" and "Fuzz/loop", which places itself.
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/SceneFile.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool templates = [] {
        auto folder = fuzz::Setup() / "shipped" / "Resources" / "Fuzz";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "lamp.object.json")
            << R"({"objects": [{"name": "Lamp", "components": [{"type": "AudioSource", "playOnAwake": false}],)"
            << R"( "children": [{"name": "Bulb", "components": [{"type": "BoxCollider", "isTrigger": true}]}]}]})";
        std::ofstream(folder / "loop.object.json")
            << R"({"objects": [{"name": "Loop", "children": [{"template": "Fuzz/loop"}, {"template": "Fuzz/lamp"}]}]})";
        return true;
    }();
    (void)templates;
    static auto world = std::make_unique<engine::World>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto json = engine::ParseJson(text, "fuzz.json"))
        for (engine::SceneObject* root : engine::SceneFile::Build(*world, *json, "fuzz.json"))
            world->DestroyImmediate(*root);
    if (auto t = engine::ObjectTemplate::FromText(text, "fuzz", "fuzz.object.json"))
        world->DestroyImmediate(t->Instantiate(*world));
    static int calls = 0;
    if (++calls % 64 == 0) world->Step(0.02f);  // destroys what the hooks left for the end of a frame
    return 0;
}
