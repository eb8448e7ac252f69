/*
 * Evaluates Bezier curves by repeated linear interpolation, with both cubic functions built on the
 * quadratic `GetPoint`.
 */
#include "actors/paths/PathSplineTools.h"

namespace BraskoActor::PathSplineTools {

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return Math::Lerp(Math::Lerp(p0, p1, t), Math::Lerp(p1, p2, t), t);
}

Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2.0f * Math::LerpUnclamped(p1 - p0, p2 - p1, t);
}

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Math::Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The derivative of a cubic is three times the quadratic curve over the differences between
    // neighbouring control points.
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

} // namespace BraskoActor::PathSplineTools
