#pragma once

#include "engine/Engine.h"

namespace BraskoActor {

/// Works out a velocity from where something was in the last frame.
class MotionTracker {
public:
    Vector3 _pLastPos() const { return _lastPos; }
    Vector3 _pVelocity() const { return _velocity; }
    float _pSpeed() const { return glm::length(_velocity); }
    bool _pIsMoving() const;

    void Record(Vector3 position) { _lastPos = position; }
    /// A paused frame says nothing about velocity, so the last one is kept.
    void Measure(Vector3 position);

private:
    Vector3 _lastPos{0};
    Vector3 _velocity{0};
};

} // namespace BraskoActor
