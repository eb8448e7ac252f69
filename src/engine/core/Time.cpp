/*
 * Keeps one shared set of clocks for the program. Scaled and unscaled time are sums of frame
 * lengths, while physics time is a count of steps times the step length. The frame loop begins a
 * frame, then begins and ends steps until none is due; between those two calls the readers of
 * scaled time switch to the step clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace engine {
namespace {

// `STEP` is a float and only close to 0.02; multiplied by a large count, its error would grow
// against the sum of frames.
constexpr double EXACT_STEP = 0.02;
/// Keeps rounding in the sum of frames from putting off a step that is due exactly now.
constexpr double STEP_TOLERANCE = 1e-7;
constexpr double REAL_TIME_AT_START = 0.001;

struct Clocks {
    double now = 0;
    double unscaledNow = 0;
    double realNow = REAL_TIME_AT_START;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool isInStep = false;
    // Empty until `UseMachineClock`; from then on `realNow` is no longer read.
    std::optional<std::chrono::steady_clock::time_point> machineStart;
};

constinit Clocks clocks;

double StepTime(std::int64_t steps) {
    return static_cast<double>(steps) * EXACT_STEP;
}

} // namespace

float Time::Delta() {
    return clocks.isInStep ? STEP : clocks.delta;
}
float Time::UnscaledDelta() {
    return clocks.unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(PreciseNow());
}
double Time::PreciseNow() {
    return clocks.isInStep ? StepTime(clocks.steps) : clocks.now;
}
float Time::StepNow() {
    return static_cast<float>(StepTime(clocks.steps));
}
float Time::UnscaledNow() {
    return static_cast<float>(clocks.unscaledNow);
}
float Time::RealNow() {
    return static_cast<float>(PreciseRealNow());
}

double Time::PreciseRealNow() {
    if (!clocks.machineStart) {
        return clocks.realNow;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - *clocks.machineStart;
    return REAL_TIME_AT_START + elapsed.count();
}

std::int64_t Time::FrameCount() {
    return clocks.frames;
}
float Time::Scale() {
    return clocks.scale;
}
void Time::SetScale(float scale) {
    // A negative scale becomes 0, so scaled time can stand still but not run backwards.
    clocks.scale = std::max(0.0f, scale);
}
void Time::UseMachineClock() {
    clocks.machineStart = std::chrono::steady_clock::now();
}
void Time::PassRealTime(double seconds) {
    clocks.realNow += seconds;
}

void Time::BeginFrame(double realDelta) {
    // With a real delta of 0.25 and a scale of 0.5, unscaled time gains 0.1 and scaled time 0.05.
    const double unscaled = std::min<double>(realDelta, MAX_DELTA);
    const double scaled = unscaled * clocks.scale;
    clocks.unscaledNow += unscaled;
    clocks.now += scaled;
    clocks.unscaledDelta = static_cast<float>(unscaled);
    clocks.delta = static_cast<float>(scaled);
    ++clocks.frames;
}

bool Time::BeginStep() {
    // With `now` at 0.05 and no steps taken, the steps at 0.02 and 0.04 are due and the one at
    // 0.06 waits. The scale is read again for each step, so a step that sets it to 0 holds back
    // those after it.
    clocks.isInStep = clocks.scale > 0 && StepTime(clocks.steps + 1) <= clocks.now + STEP_TOLERANCE;
    if (clocks.isInStep) {
        ++clocks.steps;
    }
    return clocks.isInStep;
}

void Time::EndStep() {
    clocks.isInStep = false;
}

} // namespace engine
