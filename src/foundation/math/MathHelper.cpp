/*
 * Rounds, compares, wraps, interpolates and smooths numbers, steps a spring and solves quadratics.
 * No state is kept between calls; results come back by value or through the caller's variables.
 * Rounding, angle wrapping and the NaN check treat a vector component by component, while
 * approximate comparison measures a distance. The smoothing functions build on one another:
 * LambdaApproach decays a gap with LambdaDecay, and EaseTowards does a cheaper form of the same
 * through HalfToPowerApprox.
 */
#include "foundation/math/MathHelper.h"

#include <cmath>

namespace MathHelper {
namespace {

/// A power of ten and its reciprocal.
struct ExponentInfo {
    float exp;
    float rec;
};

// The index is the number of decimal places, so the entries must stay in order of exponent.
constexpr std::array<ExponentInfo, 10> EXPONENTS{{{1e0f, 1e0f},
                                                  {1e1f, 1e-1f},
                                                  {1e2f, 1e-2f},
                                                  {1e3f, 1e-3f},
                                                  {1e4f, 1e-4f},
                                                  {1e5f, 1e-5f},
                                                  {1e6f, 1e-6f},
                                                  {1e7f, 1e-7f},
                                                  {1e8f, 1e-8f},
                                                  {1e9f, 1e-9f}}};
constexpr float HALF_TO_POWER_GRADIENT = -0.6852006f;
constexpr float HALF_TURN = 180;

float Energy(float pos, float vel, float spring, float mass) {
    return (pos * pos * spring + vel * vel * mass) * 0.5f;
}

} // namespace

float RoundToPrecision(float n, int decimalPlaces) {
    // A count outside the table makes at() throw std::out_of_range; a negative one converts to a
    // huge index.
    const ExponentInfo& power = EXPONENTS.at(decimalPlaces);
    // Adding half away from zero before truncating treats both signs alike: 1.25 to 1 place
    // becomes 12.5, 13, then 1.3, and -1.25 gives -1.3. The scaled value must fit in an int.
    return power.rec * Math::TruncateToInt(power.exp * n + Math::Sign(n) * 0.5f);
}

double RoundToPrecision(double n, int decimalPlaces) {
    const double power = std::pow(10.0, decimalPlaces);
    // When scaling overflows, n comes back unchanged. Otherwise 0.125 to 2 places becomes 12.5,
    // 12, then 0.12.
    return std::isfinite(n * power) ? std::nearbyint(n * power) / power : n;
}

Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces) {
    return {RoundToPrecision(v.x, decimalPlaces), RoundToPrecision(v.y, decimalPlaces),
            RoundToPrecision(v.z, decimalPlaces)};
}

bool ApproxEquals(float a, float b, float tolerance) {
    // A NaN makes this false, and so do two equal infinities, whose difference is NaN.
    return std::abs(a - b) <= tolerance;
}

bool ApproxEquals(Vector2 a, Vector2 b, float tolerance) {
    return glm::distance(a, b) <= tolerance;
}

bool ApproxEquals(Vector3 a, Vector3 b, float tolerance) {
    return glm::distance(a, b) <= tolerance;
}

bool IsInOpenRange(float val, float min, float max) {
    return min < val && val < max;
}

bool IsInClosedRange(float val, float min, float max) {
    return min <= val && val <= max;
}

bool IsBetween01(float val) {
    return IsInOpenRange(val, 0, 1);
}

bool SameSideOfZero(float a, float b) {
    return (a < 0 && b < 0) || (a > 0 && b > 0);
}

bool OppositeSidesOfZero(float a, float b) {
    return SameSideOfZero(a, -b);
}

float Square(float n) {
    return n * n;
}

void CheckNan(float num, const std::string& message) {
    if (!std::isfinite(num)) {
        Log::Error("NaN: {}", message);
    }
}

void CheckNan(Vector2 vec, const std::string& message) {
    CheckNan(vec.x, "vec.x: " + message);
    CheckNan(vec.y, "vec.y: " + message);
}

void CheckNan(Vector3 vec, const std::string& message) {
    CheckNan(Vector2(vec), message);
    CheckNan(vec.z, "vec.z: " + message);
}

float Wrap(float val, float closedMin, float openMax) {
    const float range = openMax - closedMin;
    // fmod keeps the sign of its dividend, so a low value needs one more range: -190 in [-180,
    // 180) gives -10, then -190, then 170.
    const float wrapped = std::fmod(val - closedMin, range) + closedMin;
    return wrapped < closedMin ? wrapped + range : wrapped;
}

int Wrap(int val, int closedMin, int openMax) {
    const int range = openMax - closedMin;
    // The remainder takes the dividend's sign too: -1 in [0, 5) stays -1, then becomes 4. The
    // range must not be 0.
    const int wrapped = (val - closedMin) % range + closedMin;
    return wrapped < closedMin ? wrapped + range : wrapped;
}

float Wrap01(float val) {
    return Wrap(val, 0.0f, 1.0f);
}

Vector3 WrapAngles(Vector3 angles) {
    return {Wrap(angles.x, -HALF_TURN, HALF_TURN), Wrap(angles.y, -HALF_TURN, HALF_TURN),
            Wrap(angles.z, -HALF_TURN, HALF_TURN)};
}

float Lerp(float x1, float y1, float x2, float y2, float x) {
    return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
}

Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x) {
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x) {
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

float LambdaDecay(float value, float lambda, float dt) {
    // The value halves once per lambda: 8 with lambda 2 and dt 4 gives 2.
    return lambda <= 0 ? value : value / std::exp2(dt / lambda);
}

float LambdaApproach(float value, float target, float lambda, float dt) {
    return LambdaDecay(value - target, lambda, dt) + target;
}

float HalfToPowerApprox(float p) {
    return HALF_TO_POWER_GRADIENT * p + 1;
}

float EaseTowards(float value, float to, float lambda, float dt) {
    // At dt / lambda = 0.1 this closes about 0.0685 of the gap. Beyond about 1.46 half-lives the
    // step passes the target.
    return value + (to - value) * (1 - HalfToPowerApprox(dt / lambda));
}

void EaseTowards(float* value, float to, float lambda, float dt) {
    *value = EaseTowards(*value, to, lambda, dt);
}

float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt) {
    const float energyBefore = Energy(pos, vel, spring, mass);
    const float acceleration = (extForce - pos * spring - vel * damping) / mass;
    // Position moves first because it needs the velocity from the start of the step.
    pos += vel * dt + acceleration * 0.5f * dt * dt;
    vel += acceleration * dt;
    return Energy(pos, vel, spring, mass) - energyBefore;
}

bool SolveQuadratic(float a, float b, float c, float& r1, float& r2) {
    const float discriminant = b * b - 4 * a * c;
    const bool isSolvable = a != 0 && discriminant >= 0;
    // For a = 1, b = -3, c = 2 the roots are 1 and 2. A negative a puts the larger root in r1.
    r1 = isSolvable ? (-b - std::sqrt(discriminant)) / (2 * a) : 0;
    r2 = isSolvable ? (-b + std::sqrt(discriminant)) / (2 * a) : 0;
    return isSolvable;
}

} // namespace MathHelper
