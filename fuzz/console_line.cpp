// A console line: its argument chain, then the line evaluated by the console of a running game with levels.
#include <memory>

#include "engine/core/World.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/BootScene.h"
#include "game/core/SimpleConsole.h"
#include "game/util/ConsoleCommandArgs.h"

namespace {

// Feeds each input to the argument parser, whose count may not exceed the arguments its iteration
// walks, and then to the console's evaluator. The world is built on the first call and kept for
// the whole run, so what one line changes can still be in effect for later ones.
engine::World& Game() {
    static std::unique_ptr<engine::World> world = [] {
        fuzz::Setup();
        auto w = std::make_unique<engine::World>();
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i)
            names.push_back(i == 1 ? "MainMenu" : "Scene" + std::to_string(i));
        w->scenes().SetBuildList(names);
        for (const auto& n : names)
            w->scenes().RegisterBuilder(n, [](engine::World&) {});
        game::SimpleConsole::init(*w);
        w->scenes().RegisterBuilder("Scene5", [](engine::World& world) { game::BuildBootScene(world); });
        w->scenes().LoadScene(5);
        for (int i = 0; i < 10; ++i)
            w->Step(0.02f);
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World& world = Game();
    const std::string line = fuzz::Text(data, size);
    game::ConsoleCommandArgs args(line);
    int walked = 0;
    for (const auto& param : args) {
        (void)param;
        ++walked;
    }
    if (args.ArgCount() < 0 || args.ArgCount() > walked) fuzz::Broken("more arguments counted than walked");
    for (int i = 0; i < args.ArgCount(); ++i)
        (void)args.GetArg(i).StringValue();

    game::SimpleConsole::eval(line);
    // Both lists are static and outlive the call, so they are emptied after each line instead of
    // growing over the run.
    game::SimpleConsole::outputLines.clear();
    game::SimpleConsole::commandHistory.clear();
    static int calls = 0;
    // The world steps on inputs 16, 32 and so on; the lines between are evaluated with no frame
    // passing.
    if (++calls % 16 == 0) world.Step(0.02f);
    return 0;
}
