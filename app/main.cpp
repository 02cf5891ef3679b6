/*
 * Parses the options, then runs the game with the executable's folder, or the working folder if
 * that cannot be resolved.
 */
#include <filesystem>

#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    return app::Run(options, ec ? std::filesystem::current_path(ec) : exe.parent_path());
}
