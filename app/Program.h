#pragma once
#include <filesystem>
#include <string>

#include "app/Options.h"

namespace app {

// Starts the engine on the first scene and runs frames headless until a stop condition or a quit.
int Run(const Options& options, const std::filesystem::path& programFolder);

// Hands a console line of the script to the developer console.
void RouteConsoleLine(const std::string& line);

}  // namespace app
