#pragma once

namespace engine {

/// One frame of the game, with every part of the engine in its turn.
class FrameLoop {
public:
    /// `realDelta` is the time since the last frame. Drawing is optional: nothing in the game depends on it.
    static void RunFrame(double realDelta, bool shouldDraw = false);
};

} // namespace engine
