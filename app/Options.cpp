/*
 * Turns the command line into an Options value. The validators see the raw text while cli.parse
 * runs, so a number out of range is reported the same way as an unknown option. The two values of
 * --screenshot are checked by hand after the parse, because one is a number and the other a file
 * name. An option that is not given leaves its field as it was, so the optional members stay
 * empty.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/GameInfo.h"

namespace app {

namespace {

// The whole text as a plain decimal number (no blanks, signs of its own, hexadecimal or words such as nan).
template <class T>
bool Decimal(const std::string& text, T& out) {
    // from_chars stops at the first character it cannot use, so p has to reach the end: "12x"
    // yields 12 but leaves p at the x and is refused.
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

std::string Got(const std::string& text) {
    return ", got \"" + engine::Log::Excerpt(text, 32) + "\"";
}

CLI::Validator WholeNumber(long low, long high) {
    // The limits are captured by copy because the validator runs later, inside cli.parse, when
    // this function has already returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            long v = 0;
            // CLI11 takes an empty result as accepted and any other text as the error message.
            if (Decimal(text, v) && v >= low && v <= high) return {};
            return "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                   Got(text);
        },
        "");
}

// Seconds above 0 and at most `high` (when given).
CLI::Validator Seconds(double high, const std::string& highText) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double v = 0;
            // from_chars also reads words such as inf, and inf would pass v <= high when high is
            // HUGE_VAL, so isfinite has to refuse it.
            if (Decimal(text, v) && std::isfinite(v) && v > 0 && v <= high) return {};
            return "expected seconds above 0" + (highText.empty() ? "" : " and at most " + highText) +
                   Got(text);
        },
        "");
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{std::string(game::kGameName) + " " + game::kGameVersion + ": runs the game headless"};
    cli.add_option("--data-dir", out.dataDir, "Writable data folder (default $XDG_DATA_HOME/nightward)");
    cli.add_option("--assets", out.assets,
                   "Shipped files folder (default: the assets folder beside the program)");
    cli.add_option("--scene", out.scene, "First scene, by name or build index (default 0)");
    cli.add_option("--frames", out.frames, "Stop after this many frames (1 to 2147483647)")
        ->check(WholeNumber(1, INT32_MAX));
    cli.add_option("--seconds", out.seconds, "Stop after this much game time (unscaled seconds)")
        ->check(Seconds(HUGE_VAL, ""));
    // A frame never lasts longer than the engine's longest frame, so a fixed frame time may not either.
    cli.add_option("--fixed-dt", out.fixedDt,
                   "Advance every frame by this many seconds instead of real time (at most 0.3333333)")
        ->check(Seconds(engine::Time::maximumDeltaTime, "0.3333333 (the longest frame)"));
    cli.add_option("--seed", out.seed, "Seed of the random generator");
    cli.add_option("--language", out.language, "Device language as an English name (e.g. French)");
    cli.add_option("--script", out.script, "File of timed input and console lines")->check(CLI::ExistingFile);
    cli.add_flag("--summary", out.summary,
                 "At the end, print the scene, inventory, solved entities, notes, save and player position");
    cli.add_flag("--no-render", out.noRender, "Run the logic without the renderer (no pictures are drawn)");
    // CLI11 keeps a reference to this vector and fills it during the parse, so it must outlive
    // cli.parse.
    std::vector<std::string> screenshot;
    cli.add_option("--screenshot", screenshot,
                   "SECONDS FILE: write the picture of the frame that reaches this game time as PNG")
        ->expected(2);
    try {
        cli.parse(argc, argv);
        // Empty means the option was not given; otherwise expected(2) has made sure that both
        // values are there.
        if (!screenshot.empty()) {
            double seconds = 0;
            const std::string& s = screenshot[0];
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
            // Written as !(seconds >= 0) so that nan, which fails every comparison, is refused as
            // well. The throw lands in the ParseError handler below.
            if (ec != std::errc() || p != s.data() + s.size() || !(seconds >= 0) || !std::isfinite(seconds))
                throw CLI::ValidationError("--screenshot",
                                           "SECONDS must be a number of seconds >= 0, not " + s);
            out.screenshotSeconds = seconds;
            out.screenshotFile = screenshot[1];
        }
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so this handler has to stand first or --help would
        // return 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called to print the message; its own code depends on the kind of error and is dropped in
        // favour of 2.
        cli.exit(e);
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
