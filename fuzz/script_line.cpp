// A script file: parsed line by line, then advanced into the input system of a world.
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    // One world serves the whole run; it is built after Setup, which registers the component
    // types.
    static auto world = std::make_unique<engine::World>();
    std::vector<std::string> errors;
    auto script = engine::InputScript::Parse(fuzz::Text(data, size), errors);
    // Messages may quote the script, but are held to 300 bytes however long the bad line is.
    for (const auto& e : errors)
        if (e.size() > 300) fuzz::Broken("an error message echoes too much: " + e.substr(0, 100));
    for (const auto& ev : script.events()) {
        if (!std::isfinite(ev.time) || ev.time < 0) fuzz::Broken("an event time that is not a time");
        // Console events are exempt, as their position is not checked.
        if (!ev.console && (!std::isfinite(ev.input.position.x) || !std::isfinite(ev.input.position.y)))
            fuzz::Broken("a position that is not a number");
    }
    auto& input = world->GetSystem<engine::InputSystem>();
    // The times only rise, as one script is played forward; the last jump is a billion seconds.
    for (double t : {0.5, 2.0, 1e9})
        script.Advance(t, input);
    world->Step(0.02f);
    return 0;
}
