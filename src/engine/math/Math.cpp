/*
 * Supplies scalar, vector and rotation helpers that give defined results for degenerate input.
 * Vectors too short to have a direction normalise to exactly zero, which later code detects by
 * comparison, and AngleAxis answers a zero axis with the identity. Turns between directions take
 * their size from Angle and their axis from TurningAxis. The clamped blends of vectors and the
 * Slerp of rotations limit t and leave the work to their unclamped forms.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace engine::Math {
namespace {

constexpr float SHORTEST_LENGTH = 1e-5f;

template <class Vector>
Vector NormalisedOrZero(Vector v) {
    const float length = glm::length(v);
    // The result has length 1 or is exactly zero, so callers may compare it with zero. A NaN
    // length fails the test and gives zero too.
    return length > SHORTEST_LENGTH ? v / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxDistance` is negative, which steps away from the target: it
    // prevents a division by zero.
    if (distance == 0 || distance <= maxDistance) {
        return to;
    }
    return from + (to - from) / distance * maxDistance;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // A cross product with a nearly parallel axis is too short to trust, so steep directions are
    // crossed with FORWARD instead of UP.
    return Normalised(glm::cross(direction, std::abs(direction.y) < 0.9f ? Axis::UP : Axis::FORWARD));
}

/// The axis about which one direction turns into another.
Vector3 TurningAxis(Vector3 from, Vector3 to) {
    const Vector3 axis = Normalised(glm::cross(Normalised(from), Normalised(to)));
    // Opposite directions have no single axis, and any perpendicular one serves for the half turn.
    // For equal directions the angle is 0 and the axis does not matter.
    return axis == Vector3(0) ? AnyPerpendicular(Normalised(from)) : axis;
}

float WrapDegrees(float degrees) {
    // Rounding must not turn an angle of nothing into nearly a full turn.
    constexpr float NOISE = 1e-4f;
    // Repeat can return 360 itself: -0.00001 rounds to it and must become 0.
    const float wrapped = Repeat(degrees, 360);
    return wrapped > 360 - NOISE ? 0 : wrapped;
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t) {
    // glm::smoothstep clamps t itself, so the unclamped blend stays between the two values.
    return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance) {
    return StepTowards(from, to, maxDistance);
}
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    return StepTowards(from, to, maxDistance);
}
float Repeat(float value, float length) {
    // Rounding down wraps negative values upwards: -30 with length 360 gives 330. The clamp
    // catches rounding errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
float PingPong(float value, float length) {
    // With length 3, a value of 4 has passed the top by 1 and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way 340 becomes -20. A half
    // turn gives 180, not -180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values. Against 0 the tiny fixed part decides, so 1e-6 does not
    // count as equal to 0.
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

int TruncateToInt(float value) {
    // This is 2^31, the first float beyond the largest int. NaN fails the comparison, and -2^31
    // gets the lowest int, which is its own value.
    constexpr float LIMIT = 2147483648.0f;
    return std::abs(value) < LIMIT ? static_cast<int>(value) : std::numeric_limits<int>::lowest();
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}
Vector2 Normalised(Vector2 v) {
    return NormalisedOrZero(v);
}
Vector3 Normalised(Vector3 v) {
    return NormalisedOrZero(v);
}
Vector3 ClampLength(Vector3 v, float maxLength) {
    return glm::length(v) > maxLength ? Normalised(v) * maxLength : v;
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = Normalised(onto);
    return direction * glm::dot(v, direction);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    // A zero normal projects to zero and so leaves `v` as it is.
    return v - Project(v, normal);
}
float Angle(Vector2 a, Vector2 b) {
    return Angle(Vector3(a, 0), Vector3(b, 0));
}

float Angle(Vector3 a, Vector3 b) {
    if (a == Vector3(0) || b == Vector3(0)) {
        return 0;
    }
    // Both arguments grow with the two lengths, which cancel, so nothing needs normalising. It
    // also stays accurate near 0 and 180 degrees, where an arc cosine does not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RAD_TO_DEG;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t) {
    // Without a direction on both sides there is no angle to turn through, so the vectors are
    // blended in a straight line.
    if (glm::length(from) <= SHORTEST_LENGTH || glm::length(to) <= SHORTEST_LENGTH) {
        return LerpUnclamped(from, to, t);
    }
    const Vector3 direction = AngleAxis(Angle(from, to) * t, TurningAxis(from, to)) * Normalised(from);
    // Direction and length are blended apart: halfway between lengths 1 and 3 at a right angle is
    // length 2 at 45 degrees.
    return direction * LerpUnclamped(glm::length(from), glm::length(to), t);
}

Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees) {
    return AngleAxis(std::min(Angle(from, to), maxDegrees), TurningAxis(from, to)) * from;
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

// Reads the angles from where the rotation takes the axes, in the order that Euler applies them,
// so that Euler rebuilds the same rotation from them.
Vector3 EulerAngles(Quaternion rotation) {
    const Vector3 right = rotation * Axis::RIGHT;
    const Vector3 up = rotation * Axis::UP;
    const Vector3 forward = rotation * Axis::FORWARD;
    const float level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll are the same turn: give it all to the yaw.
    const bool isVertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    // When vertical, the level part of `forward` is mostly rounding error, so the yaw comes from
    // `right`.
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0 : std::atan2(right.y, up.y);
    return {WrapDegrees(pitch * RAD_TO_DEG), WrapDegrees(yaw * RAD_TO_DEG), WrapDegrees(roll * RAD_TO_DEG)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalised(axis);
    return direction == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DEG_TO_RAD, direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalised(forward);
    if (z == Vector3(0)) {
        return {};
    }
    const Vector3 x = Normalised(glm::cross(Normalised(up), z));
    if (x == Vector3(0)) {
        // With `forward` along `up` no sideways axis is defined, so the shortest turn from FORWARD
        // is taken.
        return FromToRotation(Axis::FORWARD, z);
    }
    // The third axis is rebuilt at right angles to the others, so `up` need only point roughly
    // upwards.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value makes both give the
    // same angle, in 0..180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const float share = Clamp01(t);
    // A negative dot product means that `to` lies the long way round, so its sign is flipped. The
    // weighted sum is shorter than 1 and needs normalising.
    return glm::normalize(from * (1 - share) + to * (share * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 30 degrees allowed out of 90, t is a third. Testing for 0 keeps a negative limit from
    // dividing by zero.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // These are columns: the rotated axes, each with its own scale, then the position.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

float PerlinNoise(float x, float y) {
    // Maps noise around 0 to noise around 0.5, which is also the value at whole coordinates, where
    // Perlin noise is 0.
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

} // namespace engine::Math
