#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace engine {

// glm's types, zero or identity when default-constructed. Scale them by floats (`v * 2.0f`); glm takes no ints there.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
/// `a * b` applies b first. glm's constructor takes (w, x, y, z).
using Quaternion = glm::quat;
/// Indexed [column][row], as glm does.
using Matrix4 = glm::mat4;

/// The unit directions of the left-handed world.
namespace Axis {
inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 LEFT{-1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 DOWN{0, -1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};
inline constexpr Vector3 BACK{0, 0, -1};
} // namespace Axis

/// What the game needs beyond glm and <cmath>. Angles are degrees, and nothing here makes NaN from a zero vector.
namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr float LARGEST = std::numeric_limits<float>::max();
inline constexpr float LOWEST = std::numeric_limits<float>::lowest();

/// Unlike `std::clamp`, allows `low` above `high`; `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? Clamp(value, 0, 1) : 0;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// Lands exactly on the target.
float MoveTowards(float from, float to, float maxDelta);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
bool Approximately(float a, float b);

/// Truncates. NaN and values out of range give the lowest int, where a cast would be undefined.
int TruncateToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

inline float SqrLength(Vector2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vector3 v) {
    return glm::dot(v, v);
}
/// Zero for a vector too short to have a direction.
Vector2 Normalised(Vector2 v);
Vector3 Normalised(Vector3 v);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// Unsigned, 0..180.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
/// Counter-clockwise is positive.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t);
/// Turns towards a direction without overshoot, keeping the length.
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees);

/// Applied z, then x, then y. Positive x looks down; y 90 faces +x.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);
float Angle(Quaternion a, Quaternion b);
/// These take the short way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}
inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

/// Smooth deterministic noise in 0..1.
float PerlinNoise(float x, float y);

} // namespace Math
} // namespace engine
