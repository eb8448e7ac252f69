#pragma once

#include "engine/render/Display.h"

#include <cstdint>
#include <filesystem>
#include <string>

/// How the game is started, by a player or by ostra-drive. An empty text or path means the default.
struct LaunchOptions {
    engine::Vector2Int size = engine::Display::DEFAULT_SIZE;
    std::string language;
    std::filesystem::path dataDir;
    std::filesystem::path userDir;
    /// A development scene to open in place of the boot scene.
    std::string scene;
    std::uint64_t seed = 0;
    bool isDeveloper = false;
    bool isVerbose = false;
};

/// Finds the content, opens the saved progress and sets up the desktop's stand-ins for the phone. Throws, in words for
/// the player, when something is missing.
void PrepareLaunch(const LaunchOptions& options);

/// Starts the game. Throws when the scene cannot be loaded.
void LoadFirstScene(const LaunchOptions& options);
