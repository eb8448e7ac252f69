#pragma once

#include "engine/Engine.h"

/// Easing curves, and waves made of them. Time is never clamped: callers keep it within the duration.
class Easing {
public:
    enum class EaseType {
        Linear,
        EaseIn,
        EaseOut,
        EaseInOut,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInCircle,
        EaseOutCircle,
        EaseInOutCircle,
        EaseInElastic,
        EaseOutElastic,
        EaseInOutElastic,
        EaseInBack,
        EaseOutBack,
        EaseInOutBack,
        EaseInBounce,
        EaseOutBounce,
        EaseInOutBounce
    };

    /// The envelope of a wave.
    enum class FadeType { None, In, Out, InOut };

    /// The eased progress: 0 at the start and 1 at the end. The back and elastic curves overshoot between.
    static float CalculateTime(EaseType easing, float time, float duration);

    static float Ease(EaseType easing, float time, float duration, float start, float end);
    static Vector2 Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end);
    static Vector3 Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end);
    static Vector4 Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end);
    /// Colours alone do not overshoot.
    static Color Ease(EaseType easing, float time, float duration, Color start, Color end);

    /// Goes from `start` to `max` and back once a cycle; stays at `start` when a cycle has no length.
    template <class Value>
    static Value Wave(EaseType easing, float time, float duration, Value start, Value max, int cycles, FadeType fade) {
        WaveTransformTime(time, duration, cycles, fade);
        return duration > 0 ? Ease(easing, time, duration, start, max) : start;
    }

    /// Turns a moment of a whole wave into a moment of its rising half cycle, and that half cycle's length.
    static void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade);
    static float FadeMultiplier(FadeType fade, float time, float duration);

    static float EaseOutBounce(float time, float duration);
    static float EaseInBounce(float time, float duration);
};
