/*
 * Reads the command line and runs one of four subcommands: play, monkey, check or bench. The
 * options are bound to local variables first; app.parse then fills them and calls the chosen
 * subcommand's callback, so the work itself happens inside the parse. Each callback leaves its
 * result in hasPassed, which becomes the exit code.
 */
#include "desktop/CommandLine.h"
#include "drive/Commands.h"
#include "engine/Engine.h"

#include <CLI/CLI.hpp>

using namespace drive;

namespace {

void AddCommonOptions(CLI::App& app, DriveOptions& options) {
    // These defaults stand unless the command line replaces them, so runs without --seed share the
    // seed 1.
    options.launch.seed = 1;
    options.launch.language = "EN";
    AddLaunchOptions(app, options.launch);
    app.add_option("--seed", options.launch.seed, "The seed of the game's random numbers");

    const auto setClock = [&options](const std::string& text) {
        const std::optional<DateTime> clock = DateTime::Parse(text);
        if (!clock) {
            // A ValidationError is a ParseError, so main reports a bad time as wrong usage and not
            // as a failed run.
            throw CLI::ValidationError("--clock", "expected a time such as 2026-03-02T10:00:00");
        }
        options.clock = *clock;
    };
    app.add_option_function<std::string>("--clock", setClock, "The local time at which the game starts");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the real game by script, on a virtual clock. See docs/engine/drive.md.", "ostra-drive");
    // Exactly one subcommand is needed. Subcommands inherit the fallthrough when they are added,
    // so it has to be set before them; it lets common options such as --seed follow the
    // subcommand's name.
    app.require_subcommand(1)->fallthrough();
    DriveOptions options;
    AddCommonOptions(app, options);
    // Stays false if a callback throws, so the failure printed below also ends in EXIT_FAILURE.
    bool hasPassed = false;

    std::string script;
    std::string failurePicture;
    CLI::App* play = app.add_subcommand("play", "Run a script");
    play->add_option("script", script)->required();
    play->add_option("--failure-picture", failurePicture, "Where to put a screenshot when a step fails");
    play->add_flag("--draw", options.drawsEveryFrame, "Draw every frame, as the game does, and not only screenshots");
    play->add_flag("--sound", options.hasSound, "Play through the sound device, as the game does unless muted");
    play->callback([&] { hasPassed = Play(options, script, failurePicture); });

    double minutes = 0;
    CLI::App* monkey = app.add_subcommand("monkey", "Play at random, looking for crashes, errors and dead ends");
    monkey->add_option("--minutes", minutes, "For how many game minutes")->required()->check(CLI::PositiveNumber);
    monkey->add_option("--after", script, "A script that makes the progress to start from");
    monkey->callback([&] { hasPassed = Monkey(options, minutes, script); });

    app.add_subcommand("check", "Load all content and check its rules")->callback([&] { hasPassed = Check(options); });
    app.add_subcommand("bench", "Measure an autoplayed run")->callback([&] { hasPassed = Bench(options); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a ParseError, and exit gives it the code 0.
        return app.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED: {}\n", failure.what());
    }
    return hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
