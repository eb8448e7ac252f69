/*
 * Turns a 64-bit counter into integers, floats and points on or in round shapes. Every draw
 * advances the same state through `Next`, so adding, removing or reordering draws changes all
 * later results.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint64_t RandomSequence::Next() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSequence::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Equal ends would make the modulus below zero; returning early also leaves the sequence
    // unadvanced.
    if (span == 0) {
        return low;
    }
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // From 5 to 2 the span is -3, the offset 0 to 2, and the result 5, 4 or 3.
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomSequence::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

float RandomSequence::Value() {
    constexpr float LARGEST_24_BITS = 16777215.0f;
    return static_cast<float>(Next() >> 40) / LARGEST_24_BITS;
}

Vector2 RandomSequence::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::PI);
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSequence::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSequence::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace engine
