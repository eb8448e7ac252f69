/*
 * Keeps the poses of the latest two physics steps and carries the change between them on by the
 * time since the step began. StartFixedUpdate has to come before the step's new pose is reported,
 * or both poses would be the same and no motion would be left.
 */
#include "run/heroine/PositionExtrapolator.h"

ENGINE_DESCRIBE(PositionExtrapolator, type) {}

void PositionExtrapolator::StartFixedUpdate() {
    _fixedUpdateFrameTime = Time::PreciseNow();
    _previousPosition = _position;
    _previousScale = _scale;
    _previousRotation = _rotation;
}

void PositionExtrapolator::ResetPosition(Vector3 position) {
    _position = position;
    _previousPosition = position;
}

// Both ends move together, so a shift of the world does not count as motion.
void PositionExtrapolator::WorldOffset(float x) {
    _position.x += x;
    _previousPosition.x += x;
}

Vector3 PositionExtrapolator::GetExtrapolatedPosition() const {
    return Extend(_previousPosition, _position);
}

Vector3 PositionExtrapolator::GetExtrapolatedScale() const {
    return Extend(_previousScale, _scale);
}

Quaternion PositionExtrapolator::GetExtrapolatedRotation() const {
    // The factor is 1 at the step itself and 1.5 half a step later, hence the unclamped slerp.
    return Math::SlerpUnclamped(_previousRotation, _rotation, (Time::STEP + _pExtrapolatedTime()) / Time::STEP);
}

float PositionExtrapolator::_pExtrapolatedTime() const {
    return static_cast<float>(Time::PreciseNow() - _fixedUpdateFrameTime);
}

Vector3 PositionExtrapolator::Extend(Vector3 previous, Vector3 latest) const {
    return latest + (latest - previous) / Time::STEP * _pExtrapolatedTime();
}
