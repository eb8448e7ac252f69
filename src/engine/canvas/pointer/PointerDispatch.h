#pragma once

namespace engine {

/// Turns the touches and the wheel of `Input` into calls of the pointer handlers.
class PointerDispatch {
public:
    /// A press that moves this many pixels becomes a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    /// Once a frame.
    static void Run();
};

} // namespace engine
