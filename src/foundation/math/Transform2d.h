#pragma once

#include "engine/Engine.h"

/// A position and an angle in radians, in the plane. A right-handed frame has its x coordinate mirrored.
class Transform2d {
public:
    Transform2d() = default;
    Transform2d(Vector2 position, float rotation) : _position(position) { Rotation(rotation); }

    static Transform2d Identity() { return {}; }
    /// Keeps the handedness.
    void SetIdentity();

    Vector2 Position() const { return _position; }
    void Position(Vector2 position) { _position = position; }
    float Rotation() const { return _rotation; }
    void Rotation(float rotation);
    bool IsRightHanded() const { return _isRightHanded; }
    void IsRightHanded(bool isRightHanded);
    bool IsRotated() const { return _rotation != 0; }
    /// False removes the rotation; true changes nothing.
    void IsRotated(bool isRotated);

    Vector2 Right() const { return _isRightHanded ? -_xaxis : _xaxis; }
    Vector2 Left() const { return -Right(); }
    Vector2 Up() const { return _yaxis; }
    /// The x axis is 0 and the y axis 1; any other index gives zero.
    Vector2 operator[](int axis) const;

    Vector2 TransformPoint(Vector2 point) const { return _position + TransformDirection(point); }
    Vector2 TransformDirection(Vector2 direction) const;
    Vector2 InverseTransformPoint(Vector2 point) const { return InverseTransformDirection(point - _position); }
    Vector2 InverseTransformDirection(Vector2 direction) const;
    std::string ToString() const;

private:
    Vector2 _transposedXaxis() const { return {_xaxis.x, _yaxis.x}; }
    Vector2 _transposedYaxis() const { return {_xaxis.y, _yaxis.y}; }
    bool HasPlainAxes() const { return !IsRotated() && !_isRightHanded; }
    void UpdateAxes();

    Vector2 _xaxis{1, 0};
    Vector2 _yaxis{0, 1};
    Vector2 _position{0};
    float _rotation = 0;
    bool _isRightHanded = false;
};
