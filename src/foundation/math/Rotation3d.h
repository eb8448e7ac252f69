#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// A rotation that keeps its three axes beside its quaternion, which makes turning vectors cheap.
class Rotation3d {
public:
    Rotation3d() = default;
    explicit Rotation3d(Quaternion rotation) { _pQuaternion(rotation); }
    explicit Rotation3d(const Transform& transform) : Rotation3d(transform.Rotation()) {}

    void SetIdentity() { *this = Rotation3d(); }

    Quaternion _pQuaternion() const { return _quat; }
    void _pQuaternion(Quaternion rotation);
    Vector3 _pRight() const { return _right; }
    void _pRight(Vector3 right);
    Vector3 _pUp() const { return _up; }
    void _pUp(Vector3 up);
    Vector3 _pForward() const { return _forward; }
    void _pForward(Vector3 forward);

    // The rows of the rotation matrix.
    Vector3 _pTransposedRight() const { return {_right.x, _up.x, _forward.x}; }
    Vector3 _pTransposedUp() const { return {_right.y, _up.y, _forward.y}; }
    Vector3 _pTransposedForward() const { return {_right.z, _up.z, _forward.z}; }

    /// Right, up and forward are 0, 1 and 2; any other index gives zero.
    Vector3 operator[](int axis) const;
    Vector3 RotateVector(Vector3 v) const;
    Vector3 InverseRotateVector(Vector3 v) const;
    std::string ToString() const;

private:
    void UpdateAxes();

    Vector3 _right = Axis::RIGHT;
    Vector3 _up = Axis::UP;
    Vector3 _forward = Axis::FORWARD;
    Quaternion _quat;
};

} // namespace BraskoEngine
