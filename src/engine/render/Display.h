#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// Which side of the picture is the longer.
enum class eOrientation { LANDSCAPE, PORTRAIT };

/// The surface that the game is shown on, in pixels from the bottom left. It needs no window.
class Display {
public:
    static constexpr Vector2Int DEFAULT_SIZE{1280, 720};
    /// Sleep time-outs with a meaning of their own.
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SLEEP_SETTING = -2;

    static Vector2Int Size() { return _size; }
    /// Each side is at least 1.
    static void SetSize(Vector2Int size);
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static float Aspect();
    /// The whole window.
    static Rect SafeArea();
    static eOrientation Orientation();

    static int SleepTimeout() { return _sleepTimeout; }
    static void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    static inline Vector2Int _size = DEFAULT_SIZE;
    static inline int _sleepTimeout = SYSTEM_SLEEP_SETTING;
};

} // namespace engine
