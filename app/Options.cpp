#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "game/GameInfo.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{std::string(game::kGameName) + " " + game::kGameVersion + ": runs the game headless"};
    cli.add_option("--data-dir", out.dataDir, "Writable data folder (default $XDG_DATA_HOME/nightward)");
    cli.add_option("--assets", out.assets,
                   "Shipped files folder (default: the assets folder beside the program)");
    cli.add_option("--scene", out.scene, "First scene, by name or build index (default 0)");
    cli.add_option("--frames", out.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", out.seconds, "Stop after this much game time (unscaled seconds)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--fixed-dt", out.fixedDt, "Advance every frame by this many seconds instead of real time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", out.seed, "Seed of the random generator");
    cli.add_option("--language", out.language, "Device language as an English name (e.g. French)");
    cli.add_option("--script", out.script, "File of timed input and console lines")->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
