#pragma once

namespace engine {

/// The canvases' turns in a frame. Drawing needs no call: they have passes of their own in the `FrameRenderer`.
class CanvasLoop {
public:
    /// Follows the window's size, and delivers presses, drags and the wheel.
    static void DispatchPointers();
    /// Follows the cameras, and runs the layout groups and fitters.
    static void LayOut();
};

} // namespace engine
