/*
 * Computes eased progress by dividing time by duration and feeding the result to one of the curves
 * below. The overloads of `Ease` then blend two values by that progress. Most in-and-out curves
 * are assembled by `InOut` from an in curve and an out curve, and several out or in curves are
 * mirrors of their counterpart. Waves first fold their time into a rising half cycle, and then use
 * the same curves.
 */
#include "foundation/math/Easing.h"

#include <cmath>

namespace {

constexpr float EXPO_STEEPNESS = 10;
constexpr float BACK_OVERSHOOT = 1.70158f;
// With this value `BackIn` dips to about -0.2, which `InOut` halves to -0.1. That is the same
// depth `BackIn` reaches with `BACK_OVERSHOOT`.
constexpr float BACK_IN_OUT_OVERSHOOT = 2.5949094f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;

// Each curve below takes the linear progress `u`. An in-and-out curve is its two halves, each squeezed by 2.

template <class In, class Out>
float InOut(float u, In in, Out out) {
    // With the quadratic curves, u = 0.25 gives 0.5 * in(0.5) = 0.125, and u = 0.75 gives 0.5 *
    // (out(0.5) + 1) = 0.875. The halves meet at 0.5.
    const float doubled = 2 * u;
    return doubled < 1 ? 0.5f * in(doubled) : 0.5f * (out(doubled - 1) + 1);
}

/// For the curves that would only come near their ends.
float WithExactEnds(float u, float progress) {
    // `ExpoIn(0)` is 2^-10, about 0.001, and `ExpoOut(1)` is about 0.999. Without this a value
    // would jump slightly at its ends.
    if (Math::Approximately(u, 0)) {
        return 0;
    }
    return Math::Approximately(u, 1) ? 1 : progress;
}

float QuadraticIn(float u) {
    return u * u;
}

float QuadraticOut(float u) {
    return -u * (u - 2);
}

float ExpoIn(float u) {
    return std::exp2(EXPO_STEEPNESS * (u - 1));
}

float ExpoOut(float u) {
    return 1 - std::exp2(-EXPO_STEEPNESS * u);
}

float CircleIn(float u) {
    // Progress above 1 makes the root's argument negative and the result NaN.
    return 1 - std::sqrt(1 - u * u);
}

float CircleOut(float u) {
    return std::sqrt(1 - (u - 1) * (u - 1));
}

float Oscillation(float u, float period) {
    // The shift by a quarter period makes the sine -1 at u = 0. `ElasticOut` so starts at -1 + 1 =
    // 0, and `ElasticIn`, which passes u - 1, ends at 1.
    return std::sin((u - period / 4) * 2 * Math::PI / period);
}

float ElasticIn(float u, float period) {
    return -ExpoIn(u) * Oscillation(u - 1, period);
}

float ElasticOut(float u, float period) {
    // The swing around 1 shrinks by half with every tenth of progress.
    return std::exp2(-EXPO_STEEPNESS * u) * Oscillation(u, period) + 1;
}

float ElasticInOut(float u) {
    return InOut(
        u, [](float half) { return ElasticIn(half, ELASTIC_IN_OUT_PERIOD); },
        [](float half) { return ElasticOut(half, ELASTIC_IN_OUT_PERIOD); });
}

float BackIn(float u, float overshoot) {
    return u * u * ((overshoot + 1) * u - overshoot);
}

float BackOut(float u, float overshoot) {
    // The in curve turned by half a turn: its dip to -0.1 near u = 0.42 becomes a peak of 1.1 near
    // u = 0.58.
    return 1 - BackIn(1 - u, overshoot);
}

float BackInOut(float u) {
    return InOut(
        u, [](float half) { return BackIn(half, BACK_IN_OUT_OVERSHOOT); },
        [](float half) { return BackOut(half, BACK_IN_OUT_OVERSHOOT); });
}

float BounceOut(float u) {
    /// One parabola of the bounce.
    struct Arc {
        // Exclusive: at this progress the next arc takes over.
        float end;
        float centre;
        // The value at `centre`.
        float lowest;
    };
    constexpr float STEEPNESS = 7.5625f;
    // The first arc climbs from 0 to 1. Each later one starts at 1, sinks to its lowest value and
    // is back at 1 by its end, so the arcs join without a jump. For u = 0.5 the second applies:
    // 7.5625 * (0.5 - 0.54545456)^2 + 0.75 is about 0.766. The last has an infinite end so that u
    // = 1 still finds an arc.
    constexpr Arc ARCS[] = {{0.36363637f, 0, 0},
                            {0.72727275f, 0.54545456f, 0.75f},
                            {0.90909094f, 0.8181818f, 0.9375f},
                            {Math::INFINITE, 0.95454544f, 0.984375f}};
    for (const Arc& arc : ARCS) {
        if (u < arc.end) {
            return STEEPNESS * (u - arc.centre) * (u - arc.centre) + arc.lowest;
        }
    }
    // Reached by a progress that is below no end, such as the NaN of 0 / 0.
    return u;
}

float BounceIn(float u) {
    return 1 - BounceOut(1 - u);
}

} // namespace

float Easing::CalculateTime(EaseType easing, float time, float duration) {
    // Needs a duration other than 0, or the result is infinite or NaN. `Wave` checks this before
    // it calls.
    const float u = time / duration;
    switch (easing) {
    case EaseType::EaseIn:
        return QuadraticIn(u);
    case EaseType::EaseOut:
        return QuadraticOut(u);
    case EaseType::EaseInOut:
        return InOut(u, QuadraticIn, QuadraticOut);
    case EaseType::EaseInSine:
        return 1 - std::cos(u * Math::PI / 2);
    case EaseType::EaseOutSine:
        return std::sin(u * Math::PI / 2);
    case EaseType::EaseInOutSine:
        return -0.5f * (std::cos(u * Math::PI) - 1);
    case EaseType::EaseInExpo:
        // Only the start needs correcting, as 2^0 already gives exactly 1 at the end. For
        // `EaseOutExpo` it is the other way round.
        return Math::Approximately(time, 0) ? 0 : ExpoIn(u);
    case EaseType::EaseOutExpo:
        return Math::Approximately(time, duration) ? 1 : ExpoOut(u);
    case EaseType::EaseInOutExpo:
        return WithExactEnds(u, InOut(u, ExpoIn, ExpoOut));
    case EaseType::EaseInCircle:
        return CircleIn(u);
    case EaseType::EaseOutCircle:
        return CircleOut(u);
    case EaseType::EaseInOutCircle:
        return InOut(u, CircleIn, CircleOut);
    case EaseType::EaseInElastic:
        return WithExactEnds(u, ElasticIn(u, ELASTIC_PERIOD));
    case EaseType::EaseOutElastic:
        return WithExactEnds(u, ElasticOut(u, ELASTIC_PERIOD));
    case EaseType::EaseInOutElastic:
        return WithExactEnds(u, ElasticInOut(u));
    case EaseType::EaseInBack:
        return BackIn(u, BACK_OVERSHOOT);
    case EaseType::EaseOutBack:
        return BackOut(u, BACK_OVERSHOOT);
    case EaseType::EaseInOutBack:
        return BackInOut(u);
    case EaseType::EaseInBounce:
        return BounceIn(u);
    case EaseType::EaseOutBounce:
        return BounceOut(u);
    case EaseType::EaseInOutBounce:
        return InOut(u, BounceIn, BounceOut);
    default:
        return u;
    }
}

float Easing::Ease(EaseType easing, float time, float duration, float start, float end) {
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector2 Easing::Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end) {
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector3 Easing::Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end) {
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector4 Easing::Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end) {
    return start + (end - start) * CalculateTime(easing, time, duration);
}

Color Easing::Ease(EaseType easing, float time, float duration, Color start, Color end) {
    return Color::Lerp(start, end, CalculateTime(easing, time, duration));
}

void Easing::WaveTransformTime(float& time, float& duration, int cycles, FadeType fade) {
    // Must be taken first, since the fade runs over the whole wave and both arguments are
    // overwritten below.
    const float multiplier = FadeMultiplier(fade, time, duration);
    const float cycle = duration / cycles;
    // A time equal to the full duration wraps to 0, so the wave ends where it began. A cycle of 0
    // is kept away from `fmod`, which would give NaN.
    if (cycle > 0 && time >= cycle) {
        time = std::fmod(time, cycle);
    }
    // The falling half is the rising half run backwards. Time 3.5 of 4 with 2 cycles is 1.5 into a
    // cycle of 2, which folds to 0.5 of a half cycle of 1.
    if (time > cycle / 2) {
        time = cycle - time;
    }
    duration = cycle / 2;
    // The fade scales time, not the eased value. Under `EaseIn` a multiplier of 0.5 therefore
    // lowers a peak to 0.25.
    time *= multiplier;
}

float Easing::FadeMultiplier(FadeType fade, float time, float duration) {
    const float u = time / duration;
    switch (fade) {
    case FadeType::In:
        return u;
    case FadeType::Out:
        return 1 - u;
    case FadeType::InOut:
        // Rises to 1 at the middle and falls again: times 1 and 3 of 4 both give 0.5.
        return duration <= 2 * time ? 2 - 2 * u : 2 * u;
    default:
        return 1;
    }
}

float Easing::EaseOutBounce(float time, float duration) {
    return BounceOut(time / duration);
}

float Easing::EaseInBounce(float time, float duration) {
    return BounceIn(time / duration);
}
