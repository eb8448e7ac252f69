#pragma once

#include "engine/Engine.h"

/// Quadratic and cubic Bezier curves. `t` is clamped to 0..1, except in the quadratic derivative.
namespace BraskoActor::PathSplineTools {

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);
Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

} // namespace BraskoActor::PathSplineTools
