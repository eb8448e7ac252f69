#pragma once

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What a finger or the mouse did. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
    /// The movement since the last event.
    Vector2 delta{0};
    /// Notches of the wheel; up and right are positive.
    Vector2 wheel{0};
    /// The object of the graphic that was pressed, or that lies under the wheel.
    Ref<SceneObject> hit;
};

// An event goes to the enabled handlers of the first object that has any, from the graphic that was hit upwards.

/// A component that takes presses.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; also when another object takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was released over the same object and was not dragging.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that can be dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual bool TakesDrags() const { return true; }
    /// On the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A component that takes turns of the mouse wheel.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace engine
