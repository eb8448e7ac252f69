#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {

/// Something that stands between `Input` and the canvases. Each touch is read once a frame.
class ITouchSource {
public:
    virtual ~ITouchSource() = default;
    virtual int touchCount() const = 0;
    virtual Touch GetTouch(int index) const = 0;
};

/// Turns the touches and the wheel of `Input` into calls of the pointer handlers.
class PointerDispatch {
public:
    /// A press that moves this many pixels becomes a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    /// Once a frame.
    static void Run();

    /// While it lives, the touches come from here.
    static inline Ref<ITouchSource> touchSource;
};

} // namespace engine
