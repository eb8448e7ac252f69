/*
 * Starts the desktop game and turns its ending into an exit status. The command line is read into
 * the launch options first, then Play sets up the clock, the window and the sound, loads the first
 * scene and gives control to the window loop. Application shuts down after the loop, while the
 * window still exists.
 */
#include "desktop/CommandLine.h"
#include "desktop/WindowLoop.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/device/Settings.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "shell/internet/InternetTime.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

void Play(const LaunchOptions& options, bool isFullscreen, bool isMuted) {
    Time::UseMachineClock();
    PrepareLaunch(options);
    BraskoEngine::InternetTime::SetServerAddress(Settings::GetString("Network.timeServer"));

    Window window({.title = "Ostra", .size = options.size, .isFullscreen = isFullscreen});
    if (const Ref<Texture> icon = Resources::Load<Texture>("Brand/WindowIcon")) {
        window.SetIcon(*icon);
    }
    if (!isMuted) {
        Audio::OpenDevice();
    }

    // The scene is loaded once window and sound are set up, so its first code finds both.
    LoadFirstScene(options);
    WindowLoop(window).Run();
    Application::Shutdown();
}

/// The program's status once the game has ended by itself.
int Outcome() {
    // The problem is in the log already.
    return Application::QuitProblem().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Ostra: run, jump and shoot your way across two cities.", "ostra");
    LaunchOptions options;
    options.seed = std::random_device()();
    bool isFullscreen = false;
    bool isMuted = false;
    app.add_flag("--fullscreen", isFullscreen, "Fill the screen");
    app.add_flag("--mute", isMuted, "Play without sound");
    AddLaunchOptions(app, options);
    // On a bad option or a request for help, this macro returns from main with CLI11's own status,
    // so no window opens.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options, isFullscreen, isMuted);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "ostra: {}\n", problem.what());
        return EXIT_FAILURE;
    }
    return Outcome();
}
