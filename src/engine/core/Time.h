#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. None restarts on a scene load.
class Time {
public:
    /// The length of a physics step in scaled time.
    static constexpr float STEP = 0.02f;
    /// A longer frame counts as this long.
    static constexpr float MAX_DELTA = 0.1f;

    /// Scaled length of this frame; `STEP` inside a physics step.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time at this frame; the physics clock inside a step.
    static float Now();
    /// Scaled time at the latest physics step.
    static float StepNow();
    static float UnscaledNow();
    /// Time since the start, running on through pauses and, in a window, within a frame. Always above 0.
    static float RealNow();
    /// `RealNow` at full precision.
    static double PreciseRealNow();
    /// `Now` at full precision, for comparing moments late in a long game.
    static double PreciseNow();
    static std::int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame; 0 also ends this frame's physics steps.
    static void SetScale(float scale);

    // For the frame loop.

    /// Makes real time follow the machine's clock. Until then it is the sum of what `PassRealTime` was given.
    static void UseMachineClock();
    static void PassRealTime(double seconds);
    static void BeginFrame(double realDelta);
    /// Starts the next physics step, if one is due in this frame.
    static bool BeginStep();
    static void EndStep();
};

} // namespace engine
