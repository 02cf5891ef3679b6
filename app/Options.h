#pragma once
#include <optional>
#include <string>

namespace app {

// Command-line options of the nightward program.
struct Options {
    std::string dataDir;
    std::string assets;
    std::string scene;  // name or build index; empty means build index 0
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<float> fixedDt;  // frame time; real time when absent
    std::optional<uint32_t> seed;
    std::string language;
    std::string script;
    bool summary = false;                     // prints what the run did at its end
    bool noRender = false;                    // runs without opening the renderer
    std::optional<double> screenshotSeconds;  // when the picture of --screenshot is taken
    std::string screenshotFile;
};

// Parses the command line. Returns the exit code to stop with (0 for --help, 2 for bad options), or nothing
// to run.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
