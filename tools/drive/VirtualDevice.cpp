/*
 * Runs each life in a forked child, so the game's statics are set up only there and vanish with
 * it. What lasts is the user folder and the clock: the child writes its time to a file in that
 * folder, and the parent reads it once the child has ended. Whether the life passed comes back as
 * the exit status.
 */
#include "drive/VirtualDevice.h"

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/audio/Audio.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace drive {

VirtualDevice::VirtualDevice(DriveOptions options) : _options(std::move(options)) {
    if (!_options.launch.userDir.empty()) {
        return;
    }
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "ostra-drive-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw Failure("no temporary user folder can be made");
    }
    _options.launch.userDir = pattern;
    _ownsUserFolder = true;
}

VirtualDevice::~VirtualDevice() {
    std::error_code ignored;
    // A folder that was passed in stays, and only the clock file is removed. The error code keeps
    // the destructor from throwing.
    std::filesystem::remove_all(_ownsUserFolder ? _options.launch.userDir : ClockFile(), ignored);
}

bool VirtualDevice::RunLife(const std::function<eEnding(Driver&)>& play) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t life = fork();
    if (life == 0) {
        Live(play);
    }
    int status = 0;
    if (life < 0 || waitpid(life, &status, 0) != life) {
        throw Failure("no process can be started");
    }
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "FAILED: the game crashed: {}\n", strsignal(WTERMSIG(status)));
    }

    std::int64_t ticks = 0;
    if (std::ifstream(ClockFile()) >> ticks) {
        _options.clock = DateTime::FromTicks(ticks);
    }
    // Gives each life its own seed, and the same ones on a repeat: 7, 8, 9.
    ++_options.launch.seed;
    return status == 0;
}

void VirtualDevice::Live(const std::function<eEnding(Driver&)>& play) {
    int status = EXIT_SUCCESS;
    try {
        Clock::Replace(_options.clock);
        Driver driver(_options.launch);
        driver.SetDrawingEveryFrame(_options.drawsEveryFrame);
        if (_options.hasSound) {
            Audio::OpenDevice();
        }
        const eEnding ending = play(driver);
        // Written before the ending is acted on, so that a killed life passes its time on too.
        std::ofstream(ClockFile()) << Clock::Now().Ticks();
        if (ending == eEnding::KILL) {
            // `_exit` runs no destructors or exit handlers and flushes no streams, hence the flush
            // by hand.
            std::fflush(nullptr);
            _exit(EXIT_SUCCESS);
        }
        driver.Quit();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED: {}\n", failure.what());
        status = EXIT_FAILURE;
    }
    std::exit(status);
}

std::filesystem::path VirtualDevice::ClockFile() const {
    return _options.launch.userDir / "drive-clock";
}

} // namespace drive
