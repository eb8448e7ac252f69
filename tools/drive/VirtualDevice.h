#pragma once

#include "desktop/Launch.h"
#include "engine/core/DateTime.h"

#include <functional>

namespace drive {

class Driver;

/// The options that every command takes.
struct DriveOptions {
    LaunchOptions launch;
    engine::DateTime clock{2026, 3, 2, 10};
    /// Every frame is drawn, as in the real game, and not only those that a step needs.
    bool drawsEveryFrame = false;
    /// The game plays through the machine's sound device, as it does when it is not muted.
    bool hasSound = false;
};

/// A user folder and a clock that outlast one life of the game. Each life is a process of its own, as on a real
/// restart, since the game's static managers cannot be reset.
class VirtualDevice {
public:
    /// How a life ends: as by closing the window, or at once, with nothing more saved.
    enum class eEnding { QUIT, KILL };

    /// Without a user folder in the options it makes one, and removes it at the end.
    explicit VirtualDevice(DriveOptions options);
    VirtualDevice(const VirtualDevice&) = delete;
    ~VirtualDevice();

    /// Runs `play` in a new process. False, with the reason printed, when it throws or crashes.
    bool RunLife(const std::function<eEnding(Driver&)>& play);
    /// The time at which the next life starts.
    engine::DateTime Now() const { return _options.clock; }

private:
    [[noreturn]] void Live(const std::function<eEnding(Driver&)>& play);
    std::filesystem::path ClockFile() const;

    DriveOptions _options;
    bool _ownsUserFolder = false;
};

} // namespace drive
