/*
 * Moves points and directions between a local frame and its surroundings. Points are turned and
 * then shifted, directions only turned, and the inverse calls undo this in reverse order. The work
 * of turning is left to Rotation3d, which keeps its axes in step with the quaternion.
 */
#pragma once

#include "foundation/math/Rotation3d.h"

/// A position and a rotation, without a scene object and without scale.
class SimpleTransform {
public:
    SimpleTransform() = default;
    SimpleTransform(Vector3 position, Quaternion rotation) : _position(position), _rotation(rotation) {}
    // Not explicit, so a Transform can be passed where a SimpleTransform is expected. Its scale is
    // not taken over.
    SimpleTransform(const Transform& transform) : _position(transform.Position()), _rotation(transform) {}

    void SetIdentity() { *this = SimpleTransform(); }

    Vector3 position() const { return _position; }
    void position(Vector3 value) { _position = value; }
    Quaternion rotation() const { return _rotation._pQuaternion(); }
    void rotation(Quaternion value) { _rotation._pQuaternion(value); }
    Vector3 right() const { return _rotation._pRight(); }
    Vector3 up() const { return _rotation._pUp(); }
    Vector3 forward() const { return _rotation._pForward(); }
    Vector3 operator[](int axis) const { return _rotation[axis]; }

    Vector3 TransformPoint(Vector3 point) const { return _position + TransformDirection(point); }
    Vector3 TransformDirection(Vector3 direction) const { return _rotation.RotateVector(direction); }
    // The position must come off before turning back, since it was added after the turn.
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformDirection(point - _position); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return _rotation.InverseRotateVector(direction); }
    std::string ToString() const;

private:
    Vector3 _position{0};
    BraskoEngine::Rotation3d _rotation;
};
