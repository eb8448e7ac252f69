/*
 * Builds the waits that a routine can `co_await`, and ties a suspended coroutine to its scheduler
 * entry. An awaited `Wait` is stored in the `RunningRoutine`, where `Routines` checks it later; an
 * awaited routine goes onto that entry's stack. Both paths read the promise's `running` pointer,
 * so it must be set before the body first runs.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Routines.h"

namespace engine {
namespace {

/// A wait of a whole number of frames must not take one more because of rounding.
constexpr float TIME_TOLERANCE = 1e-5f;

} // namespace

Wait NextFrame() {
    return {};
}
Wait NextStep() {
    return {Wait::ePoint::AFTER_STEP, nullptr};
}
Wait EndOfFrame() {
    return {Wait::ePoint::END_OF_FRAME, nullptr};
}

Wait Seconds(float seconds) {
    // The end is fixed when the wait is made, not when it is awaited: `Seconds(2)` made at 10 ends
    // just under 12.
    const double end = Time::PreciseNow() + seconds - TIME_TOLERANCE;
    return {Wait::ePoint::AFTER_FRAME_CALLBACKS, [end] { return Time::PreciseNow() >= end; }};
}

Wait UnscaledSeconds(float seconds) {
    const float end = Time::UnscaledNow() + seconds - TIME_TOLERANCE;
    return {Wait::ePoint::AFTER_FRAME_CALLBACKS, [end] { return Time::UnscaledNow() >= end; }};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::ePoint::AFTER_FRAME_CALLBACKS, std::move(condition), true};
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> routine) {
    RunningRoutine& running = *routine.promise().running;
    running.wait = std::move(wait);
    running.waitingSinceFrame = Time::FrameCount();
}

void Routine::promise_type::InnerAwaiter::await_suspend(std::coroutine_handle<promise_type> outer) {
    inner.promise().running = outer.promise().running;
    // Control now returns to `Routines::Run`, which sees a new innermost routine and resumes it in
    // the same call.
    inner.promise().running->stack.push_back(inner);
}

void Routine::promise_type::InnerAwaiter::await_resume() const {
    if (inner.promise().failure) {
        std::rethrow_exception(inner.promise().failure);
    }
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running != nullptr && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto running = _running.lock()) {
        running->isStopped = true;
    }
}

} // namespace engine
