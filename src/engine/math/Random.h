#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

/// A seeded sequence of random numbers that is the same on every machine.
class RandomSequence {
public:
    constexpr explicit RandomSequence(std::uint64_t seed = 0) : _state(seed) {}

    /// In [low, high); `low` when they are equal, and in (high, low] when they are swapped.
    int Range(int low, int high);
    /// In [low, high].
    float Range(float low, float high);
    /// In [0, 1].
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The game's one sequence. What is only decoration, such as particles, keeps a `RandomSequence` of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { _sequence = RandomSequence(seed); }
    static int Range(int low, int high) { return _sequence.Range(low, high); }
    static float Range(float low, float high) { return _sequence.Range(low, high); }
    static float Value() { return _sequence.Value(); }
    static Vector2 InsideUnitCircle() { return _sequence.InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return _sequence.InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return _sequence.OnUnitSphere(); }

private:
    static inline constinit RandomSequence _sequence;
};

} // namespace engine
