#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {

/// The sound output. Until one is opened, the game plays silently.
class Audio {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// The machine's sound device. False, with a warning, when there is none.
    static bool OpenDevice();
    /// A device that mixes only into `RenderLoopback`, so that tests can hear.
    static bool OpenLoopback();
    /// The next samples of the loopback device, as (left, right).
    static std::vector<Vector2> RenderLoopback(double seconds);
    static bool IsOpen();

    // For the application and the frame loop.

    static void Update();
    /// Holds all sounds where they are.
    static void SetPaused(bool isPaused);
    /// Only when the program ends: clips keep their buffers for one device.
    static void Close();
};

} // namespace engine
