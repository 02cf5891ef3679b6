#pragma once
#include "app/Options.h"

namespace app {

// Starts the engine on the first scene and runs frames headless until a stop condition or a quit.
int Run(const Options& options);

}  // namespace app
