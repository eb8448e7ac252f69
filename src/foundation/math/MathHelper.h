#pragma once

#include "engine/Engine.h"

class SimpleTransform;

/// The studio's scalar and vector helpers. Angles are radians unless stated. Nothing is validated: a division by zero
/// gives infinity or NaN.
namespace MathHelper {

inline constexpr float TAU = 6.2831855f;

// Rounding and comparison.

/// Ties go away from zero. Takes 0 to 9 places.
float RoundToPrecision(float n, int decimalPlaces);
/// Ties go to the even neighbour. Takes 0 to 15 places.
double RoundToPrecision(double n, int decimalPlaces);
Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces);
bool ApproxEquals(float a, float b, float tolerance);
bool ApproxEquals(Vector2 a, Vector2 b, float tolerance);
bool ApproxEquals(Vector3 a, Vector3 b, float tolerance);
bool IsInOpenRange(float val, float min, float max);
bool IsInClosedRange(float val, float min, float max);
/// Excludes both ends.
bool IsBetween01(float val);
/// Zero is on neither side.
bool SameSideOfZero(float a, float b);
bool OppositeSidesOfZero(float a, float b);
float Square(float n);
/// Logs an error for NaN and for infinity.
void CheckNan(float num, const std::string& message);
void CheckNan(Vector2 vec, const std::string& message);
void CheckNan(Vector3 vec, const std::string& message);

// Wrapping.

float Wrap(float val, float closedMin, float openMax);
int Wrap(int val, int closedMin, int openMax);
float Wrap01(float val);
/// Degrees, into [-180, 180).
Vector3 WrapAngles(Vector3 angles);

// Interpolation and smoothing. `lambda` is a half-life.

/// The line through two points, at `x`. Not clamped.
float Lerp(float x1, float y1, float x2, float y2, float x);
Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x);
Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x);
/// A half-life that is not above 0 changes nothing.
float LambdaDecay(float value, float lambda, float dt);
float LambdaApproach(float value, float target, float lambda, float dt);
/// A straight line in place of 0.5 to the power `p`, good for small `p`.
float HalfToPowerApprox(float p);
float EaseTowards(float value, float to, float lambda, float dt = Time::Delta());
void EaseTowards(float* value, float to, float lambda, float dt = Time::Delta());
/// Advances a damped spring, and gives the change of its energy.
float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt);

// Angles, rotations and transforms.

/// Signed, about `normal`, in degrees.
float GetAngle(Vector3 v1, Vector3 v2, Vector3 normal);
/// Parallel vectors give the right axis and 0.
float GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis);
Quaternion GetRelativeQuaternion(Quaternion from, Quaternion to);
void CombineTransforms(Vector3 posA, Quaternion rotA, Vector3 posB, Quaternion rotB, Vector3& posR, Quaternion& rotR);
void InvertTransform(Vector3 pos, Quaternion rot, Vector3& invPos, Quaternion& invRot);
/// About an axis of length 1.
Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle);
Vector2 RotateVector2(Vector2 v, float angle);
Vector2 RotateExtents2(Vector2 extents, float angle);
/// a x (b x c).
Vector3 TripleProduct(Vector3 a, Vector3 b, Vector3 c);
float Vector2Cross(Vector2 a, Vector2 b);
Vector2 Vector2Perp(Vector2 a);
Vector3 GeneratePerpVector3(Vector3 a);
Vector3 GetUphillVector(Vector3 groundNormal);
/// In the x-y plane.
Vector3 RandomOnUnitCircle();

// Projections, extents, bounds and planes. An axis has length 1.

Vector2 ProjectVector2(Vector2 v, Vector2 axis);
Vector3 ProjectVector3(Vector3 v, Vector3 axis);
Vector2 ClipVector2(Vector2 v, Vector2 axis);
Vector3 ClipVector3(Vector3 v, Vector3 axis);
float ExtentInDirection(Vector2 extents, Vector2 direction);
float ExtentInDirection(Vector3 extents, Vector3 direction);
Vector3 TransformExtents(const Matrix4& matrix, Vector3 extents);
Vector3 TransformExtents(const Transform& transform, Vector3 extents);
Vector3 TransformExtents(const SimpleTransform& transform, Vector3 extents);
/// Exact only for a transform without scale.
Vector3 InverseTransformExtents(const Transform& transform, Vector3 extents);
Vector3 InverseTransformExtents(const SimpleTransform& transform, Vector3 extents);
Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds);
Bounds TransformBounds(const Transform& transform, const Bounds& bounds);
Bounds TransformBounds(const SimpleTransform& transform, const Bounds& bounds);
Bounds InverseTransformBounds(const Transform& transform, const Bounds& bounds);
Bounds InverseTransformBounds(const SimpleTransform& transform, const Bounds& bounds);
/// Without a transform, the plane itself.
Plane TransformPlane(const Transform* transform, const Plane& plane);
Plane InverseTransformPlane(const Transform* transform, const Plane& plane);

// Turning circles, for a vehicle at `origin` that faces along `rotation`'s forward axis.

/// Infinite for a destination straight ahead.
float GetCircleRadius(Vector3 origin, Quaternion rotation, Vector3 destination);
Vector3 GetCircleCenter(Vector3 origin, Quaternion rotation, Vector3 destination);
float GetArcDistance(Vector3 origin, Quaternion rotation, Vector3 destination);
float GetCircleRadius(float maxSpeed, float grip, float gravity);
float GetMaxSpeed(float radius, float grip, float gravity);
/// Never below 1.
float GetMaxSpeed(Vector3 origin, Quaternion rotation, Vector3 destination, float destinationSpeed, float grip,
                  float deceleration, float gravity);

/// False, with both roots 0, when there is no real root or `a` is 0.
bool SolveQuadratic(float a, float b, float c, float& r1, float& r2);

} // namespace MathHelper
