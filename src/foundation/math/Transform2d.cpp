/*
 * Places points and directions in a plane frame that may be turned and mirrored. Changes of angle
 * or handedness go through UpdateAxes, so the cached axes match both, and the transforms read only
 * those axes.
 */
#include "foundation/math/Transform2d.h"

void Transform2d::SetIdentity() {
    _position = Vector2(0);
    Rotation(0);
}

void Transform2d::Rotation(float rotation) {
    _rotation = rotation;
    UpdateAxes();
}

void Transform2d::IsRightHanded(bool isRightHanded) {
    _isRightHanded = isRightHanded;
    UpdateAxes();
}

void Transform2d::IsRotated(bool isRotated) {
    if (!isRotated) {
        Rotation(0);
    }
}

Vector2 Transform2d::operator[](int axis) const {
    if (axis == 0) {
        return _xaxis;
    }
    return axis == 1 ? _yaxis : Vector2(0);
}

Vector2 Transform2d::TransformDirection(Vector2 direction) const {
    return HasPlainAxes() ? direction : direction.x * _xaxis + direction.y * _yaxis;
}

Vector2 Transform2d::InverseTransformDirection(Vector2 direction) const {
    // The transpose undoes the frame even when mirrored, because the axes stay perpendicular and
    // of length 1.
    return HasPlainAxes() ? direction : direction.x * _transposedXaxis() + direction.y * _transposedYaxis();
}

std::string Transform2d::ToString() const {
    return fmt::format("[{0},{1}]", TypeOf<Vector2>().ToText(&_position), _rotation);
}

void Transform2d::UpdateAxes() {
    const float cosine = std::cos(_rotation);
    const float sine = std::sin(_rotation);
    // Only the x parts flip: at angle 0 a right-handed frame has the x axis (-1, 0) and the y axis
    // (0, 1).
    const float mirror = _isRightHanded ? -1 : 1;
    _xaxis = {mirror * cosine, sine};
    _yaxis = {mirror * -sine, cosine};
}
