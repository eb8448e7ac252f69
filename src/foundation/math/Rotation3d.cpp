/*
 * Keeps a quaternion and its three axes in step. The axis setters work out a new quaternion and
 * pass it through _pQuaternion, which refreshes the axes; vectors are then turned by the axes
 * alone.
 */
#include "foundation/math/Rotation3d.h"

namespace BraskoEngine {

void Rotation3d::_pQuaternion(Quaternion rotation) {
    _quat = rotation;
    UpdateAxes();
}

void Rotation3d::_pRight(Vector3 right) {
    // Up gives way so that the new right is kept. A right parallel to the current up leaves a zero
    // forward.
    const Vector3 forward = glm::cross(right, _up);
    _pQuaternion(Math::LookRotation(forward, glm::cross(forward, right)));
}

void Rotation3d::_pUp(Vector3 up) {
    _pQuaternion(Math::LookRotation(glm::cross(_right, up), up));
}

void Rotation3d::_pForward(Vector3 forward) {
    _pQuaternion(Math::LookRotation(forward, _up));
}

Vector3 Rotation3d::operator[](int axis) const {
    const std::array axes{_right, _up, _forward};
    return axis >= 0 && axis < std::ssize(axes) ? axes[axis] : Vector3(0);
}

Vector3 Rotation3d::RotateVector(Vector3 v) const {
    return v.x * _right + v.y * _up + v.z * _forward;
}

Vector3 Rotation3d::InverseRotateVector(Vector3 v) const {
    // The rows undo the turn because a rotation matrix's transpose is its inverse.
    return v.x * _pTransposedRight() + v.y * _pTransposedUp() + v.z * _pTransposedForward();
}

std::string Rotation3d::ToString() const {
    const Type& vector = TypeOf<Vector3>();
    return fmt::format("[{0},{1},{2}]", vector.ToText(&_right), vector.ToText(&_up), vector.ToText(&_forward));
}

void Rotation3d::UpdateAxes() {
    const glm::mat3 axes = glm::mat3_cast(_quat);
    _right = axes[0];
    _up = axes[1];
    _forward = axes[2];
}

} // namespace BraskoEngine
