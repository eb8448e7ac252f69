#pragma once

#include "foundation/math/MathHelper.h"

/// Operations on vectors, colours and boxes.
namespace Extensions {

using MathHelper::TransformBounds;
using MathHelper::TransformExtents;
using MathHelper::WrapAngles;

inline Vector2 Divide(Vector2 a, Vector2 b) {
    return a / b;
}

inline Vector2 Multiply(Vector2 a, Vector2 b) {
    return a * b;
}

/// These ignore the height.
float SqrMagnitudeXZ(Vector3 v);
float MagnitudeXZ(Vector3 v);
/// "#RRGGBB". Channels are truncated, and not clamped.
std::string ToRGBHash(Color color);
void ForEachCorner(const Bounds& box, const Callback<Vector3>& action);

} // namespace Extensions
