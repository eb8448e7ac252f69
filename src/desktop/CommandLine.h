#pragma once

#include "desktop/Launch.h"

namespace CLI {
class App;
}

/// Adds the options that the game and ostra-drive share.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options);
