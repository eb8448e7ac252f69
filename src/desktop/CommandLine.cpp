/*
 * Registers the launch options with a CLI11 parser. The values are written into `options` only
 * when the parser runs, so that object must still exist then, and an option that is not given
 * leaves its default.
 */
#include "desktop/CommandLine.h"

#include "BuildConfig.h"
#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

constexpr int SMALLEST_SIDE = 240;
constexpr int LARGEST_SIDE = 8192;

Vector2Int ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const int width = Strings::ParseInt(sides.front()).value_or(0);
    const int height = Strings::ParseInt(sides.back()).value_or(0);
    // Text that is no number has become 0 and fails as too small. The count is checked as well
    // because "1280x9x720" has a valid first and last part.
    if (sides.size() != 2 || std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > LARGEST_SIDE) {
        // CLI11 derives this from its own parse error, so whoever catches those reports a bad size
        // in the same way.
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return {width, height};
}

} // namespace

void AddLaunchOptions(CLI::App& app, LaunchOptions& options) {
    app.set_version_flag("--version", std::string("Ostra ") + BuildConfig::VERSION);
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    app.add_option("--language", options.language, "The language, in place of the system's")->type_name("CODE");
    app.add_option("--data-dir", options.dataDir, "The folder of the game's content")->type_name("DIR");
    app.add_option("--user-dir", options.userDir, "The folder in which progress is saved")->type_name("DIR");

    const std::string development = "Development";
    app.add_flag("--developer", options.isDeveloper, "Holding F12 opens the debug menu")->group(development);
    app.add_option("--scene", options.scene, "Open a development scene")->type_name("NAME")->group(development);
    app.add_flag("--verbose", options.isVerbose, "Print every log line")->group(development);
}
