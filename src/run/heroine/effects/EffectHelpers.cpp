/*
 * Supplies blinking and smooth noise, both worked out from the clock with no state kept.
 */
#include "run/heroine/effects/EffectHelpers.h"

namespace {

constexpr float FLICKER_TIME = 3;
/// Seconds from one blink to the next.
constexpr float FLICKER_RATE = 0.25f;

} // namespace

bool EffectHelpers::IsLit(float secondsLeft) {
    // In the last 3 seconds it is lit for the first half of each quarter second.
    return secondsLeft > FLICKER_TIME || Math::Repeat(Time::UnscaledNow() / FLICKER_RATE, 1) < 0.5f;
}

float EffectHelpers::Wander(float speed, float seed) {
    return Math::PerlinNoise(Time::Now() * speed, seed) - 0.5f;
}
