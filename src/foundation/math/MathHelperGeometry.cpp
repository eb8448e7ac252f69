// The part of MathHelper that deals in directions, boxes, planes and turning circles.

#include "foundation/math/MathHelper.h"
#include "foundation/math/SimpleTransform.h"

#include <cmath>

namespace MathHelper {
namespace {

constexpr float FULL_TURN = 360;
/// The radius that stands for a straight road.
constexpr float STRAIGHT_RADIUS = 10000;

// The columns are the three axes and the position, so TransformExtents can read the axes as
// matrix[0] to matrix[2].
Matrix4 MatrixOf(const SimpleTransform& transform) {
    return {Vector4(transform.right(), 0), Vector4(transform.up(), 0), Vector4(transform.forward(), 0),
            Vector4(transform.position(), 1)};
}

// Points p on the plane satisfy dot(normal, p) + distance = 0, so a normal (0, 1, 0) with distance
// -3 gives (0, 3, 0). The normal must have length 1.
Vector3 PointOn(const Plane& plane) {
    return -plane.normal * plane.distance;
}

} // namespace

float GetAngle(Vector3 v1, Vector3 v2, Vector3 normal) {
    // Both products carry the same factor of the two lengths, which atan2 cancels, so v1 and v2
    // need not be normalised. The normal should have length 1 and be perpendicular to both.
    return std::atan2(glm::dot(normal, glm::cross(v1, v2)), glm::dot(v1, v2)) * Math::RAD_TO_DEG;
}

float GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis) {
    // Dividing by both lengths turns the cross and dot products into sine and cosine. A zero
    // vector makes the axis and the angle NaN.
    const float scale = std::sqrt(Math::SqrLength(fromVecA) * Math::SqrLength(toVecB));
    const Vector3 cross = glm::cross(fromVecA, toVecB) / scale;
    const float sine = glm::length(cross);
    // Without a sine there is no axis to normalise, and the division below would give NaN.
    if (sine == 0) {
        axis = Axis::RIGHT;
        return 0;
    }
    axis = cross / sine;
    // This is in radians, unlike GetAngle, and not negative, since sine is a length; the axis
    // carries the direction of the turn.
    return std::atan2(sine, glm::dot(fromVecA, toVecB) / scale);
}

Quaternion GetRelativeQuaternion(Quaternion from, Quaternion to) {
    // The result solves from * result = to, so the order of the factors matters.
    return glm::inverse(from) * to;
}

void CombineTransforms(Vector3 posA, Quaternion rotA, Vector3 posB, Quaternion rotB, Vector3& posR, Quaternion& rotR) {
    // B is given in A's frame, so its position is turned by A before A's position is added.
    posR = posA + rotA * posB;
    rotR = rotA * rotB;
}

void InvertTransform(Vector3 pos, Quaternion rot, Vector3& invPos, Quaternion& invRot) {
    invRot = glm::inverse(rot);
    // The inverse must turn the negated position, so that combining the transform with its inverse
    // gives position zero.
    invPos = invRot * -pos;
}

Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle) {
    const float cosine = std::cos(angle);
    // Rodrigues' formula: the part along the axis stays and the rest turns. The minus sign is
    // there because cross(v, axis) is the reverse of cross(axis, v).
    return cosine * v + (1 - cosine) * ProjectVector3(v, axis) - std::sin(angle) * glm::cross(v, axis);
}

Vector2 RotateVector2(Vector2 v, float angle) {
    return v * std::cos(angle) + Vector2Perp(v) * std::sin(angle);
}

Vector2 RotateExtents2(Vector2 extents, float angle) {
    // Gives the half-size of the upright box around the turned one: (2, 1) turned by a quarter
    // becomes (1, 2). The absolute values keep it positive in every quadrant.
    return extents * std::abs(std::cos(angle)) + Vector2(extents.y, extents.x) * std::abs(std::sin(angle));
}

Vector3 TripleProduct(Vector3 a, Vector3 b, Vector3 c) {
    // The expanded form takes two dot products in place of two cross products.
    return b * glm::dot(a, c) - c * glm::dot(a, b);
}

float Vector2Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 Vector2Perp(Vector2 a) {
    // A quarter turn anticlockwise: (1, 0) becomes (0, 1). RotateVector2 relies on this direction.
    return {-a.y, a.x};
}

Vector3 GeneratePerpVector3(Vector3 a) {
    // Crossing with an axis other than the longest cannot give zero.
    const Vector3 size = glm::abs(a);
    // UP stays when z is the longest component or ties for it. A zero vector still gives a zero
    // cross product.
    Vector3 other = Axis::UP;
    if (size.x > size.y && size.x > size.z) {
        other = Axis::FORWARD;
    } else if (size.x <= size.y && size.y > size.z) {
        other = Axis::RIGHT;
    }
    return Math::Normalised(glm::cross(other, a));
}

Vector3 GetUphillVector(Vector3 groundNormal) {
    // Taking away the part of up along the normal leaves the steepest way up the slope. Level
    // ground leaves nothing to normalise.
    return Math::Normalised(ClipVector3(Axis::UP, groundNormal));
}

Vector3 RandomOnUnitCircle() {
    const float angle = FULL_TURN * Random::Value();
    return {std::sin(angle), std::cos(angle), 0};
}

Vector2 ProjectVector2(Vector2 v, Vector2 axis) {
    return glm::dot(v, axis) * axis;
}

Vector3 ProjectVector3(Vector3 v, Vector3 axis) {
    // There is no division by the axis's squared length, so another length would scale the result,
    // and ClipVector3 would no longer be perpendicular to the axis.
    return glm::dot(v, axis) * axis;
}

Vector2 ClipVector2(Vector2 v, Vector2 axis) {
    return v - ProjectVector2(v, axis);
}

Vector3 ClipVector3(Vector3 v, Vector3 axis) {
    return v - ProjectVector3(v, axis);
}

float ExtentInDirection(Vector2 extents, Vector2 direction) {
    // The absolute values pick the corner that reaches farthest: extents (2, 1) along (0.6, -0.8)
    // give 1.2 + 0.8 = 2.
    return glm::dot(glm::abs(extents), glm::abs(direction));
}

float ExtentInDirection(Vector3 extents, Vector3 direction) {
    return glm::dot(glm::abs(extents), glm::abs(direction));
}

Vector3 TransformExtents(const Matrix4& matrix, Vector3 extents) {
    // Each column is where one axis lands, and summing absolute values encloses every corner. The
    // w parts are dropped and the position column is not read.
    return glm::abs(extents.x * matrix[0]) + glm::abs(extents.y * matrix[1]) + glm::abs(extents.z * matrix[2]);
}

Vector3 TransformExtents(const Transform& transform, Vector3 extents) {
    return TransformExtents(transform.LocalToWorld(), extents);
}

Vector3 TransformExtents(const SimpleTransform& transform, Vector3 extents) {
    return TransformExtents(MatrixOf(transform), extents);
}

Vector3 InverseTransformExtents(const Transform& transform, Vector3 extents) {
    // The transpose of a rotation is its inverse. It also moves the position into the w parts,
    // which TransformExtents drops.
    return TransformExtents(glm::transpose(transform.LocalToWorld()), extents);
}

Vector3 InverseTransformExtents(const SimpleTransform& transform, Vector3 extents) {
    return TransformExtents(glm::transpose(MatrixOf(transform)), extents);
}

Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds) {
    return bounds.Transformed(matrix);
}

Bounds TransformBounds(const Transform& transform, const Bounds& bounds) {
    return bounds.Transformed(transform.LocalToWorld());
}

Bounds TransformBounds(const SimpleTransform& transform, const Bounds& bounds) {
    return bounds.Transformed(MatrixOf(transform));
}

Bounds InverseTransformBounds(const Transform& transform, const Bounds& bounds) {
    // The centre needs the full inverse, position included, while the extents ignore position.
    return {transform.InverseTransformPoint(bounds.centre), InverseTransformExtents(transform, bounds.extents)};
}

Bounds InverseTransformBounds(const SimpleTransform& transform, const Bounds& bounds) {
    return {transform.InverseTransformPoint(bounds.centre), InverseTransformExtents(transform, bounds.extents)};
}

Plane TransformPlane(const Transform* transform, const Plane& plane) {
    if (transform == nullptr) {
        return plane;
    }
    // Moving a plane changes its distance, so the distance is rebuilt from a carried point and
    // normal.
    return Plane::Through(transform->TransformPoint(PointOn(plane)), transform->TransformDirection(plane.normal));
}

Plane InverseTransformPlane(const Transform* transform, const Plane& plane) {
    if (transform == nullptr) {
        return plane;
    }
    return Plane::Through(transform->InverseTransformPoint(PointOn(plane)),
                          transform->InverseTransformDirection(plane.normal));
}

float GetCircleRadius(Vector3 origin, Quaternion rotation, Vector3 destination) {
    const float angle = Math::Angle(rotation * Axis::FORWARD, destination - origin) * Math::DEG_TO_RAD;
    return std::abs(glm::distance(origin, destination) * std::cos(angle) / std::sin(angle));
}

Vector3 GetCircleCenter(Vector3 origin, Quaternion rotation, Vector3 destination) {
    const float side = Math::Sign(GetAngle(rotation * Axis::FORWARD, destination - origin, rotation * Axis::UP));
    return origin + rotation * Axis::LEFT * side * GetCircleRadius(origin, rotation, destination);
}

float GetArcDistance(Vector3 origin, Quaternion rotation, Vector3 destination) {
    const float radius = GetCircleRadius(origin, rotation, destination);
    // This must come before the centre is computed, as an infinite radius gives no finite centre
    // to measure an angle from.
    if (!std::isfinite(radius)) {
        return Math::INFINITE;
    }
    const Vector3 centre = GetCircleCenter(origin, rotation, destination);
    // The angle's share of a full turn is the share of the circumference: 90 degrees at radius 10
    // gives about 15.7.
    return radius * TAU * Math::Angle(origin - centre, destination - centre) / FULL_TURN;
}

float GetCircleRadius(float maxSpeed, float grip, float gravity) {
    // At this radius the cornering acceleration, speed squared over radius, equals grip times
    // gravity: speed 10, grip 1 and gravity 10 give 10.
    return std::abs(Square(maxSpeed) / (grip * gravity));
}

float GetMaxSpeed(float radius, float grip, float gravity) {
    return std::sqrt(std::abs((std::isfinite(radius) ? radius : STRAIGHT_RADIUS) * grip * gravity));
}

float GetMaxSpeed(Vector3 origin, Quaternion rotation, Vector3 destination, float destinationSpeed, float grip,
                  float deceleration, float gravity) {
    const float cornering = GetMaxSpeed(GetCircleRadius(origin, rotation, destination), grip, gravity);
    const float braking = GetArcDistance(origin, rotation, destination) * deceleration + destinationSpeed;
    return std::max(1.0f, std::min(cornering, braking));
}

} // namespace MathHelper
