#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    /// The points in a frame at which routines resume.
    enum class ePoint { AFTER_SCENE_LOADS, AFTER_STEP, AFTER_FRAME_CALLBACKS, END_OF_FRAME };

    ePoint point = ePoint::AFTER_FRAME_CALLBACKS;
    /// Asked at each such point; none means the first one.
    std::function<bool()> isOver;
    /// Whether to go on without suspending when `isOver` holds already.
    bool mayPassAtOnce = false;
};

Wait NextFrame();
/// Resumes after the next physics step.
Wait NextStep();
Wait EndOfFrame();
/// Scaled time. Even 0 resumes on a later frame, also while paused.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Asks at once, then once a frame whatever the time scale.
Wait Until(std::function<bool()> condition);

/// A method that runs step by step: it `co_await`s a `Wait`, or another `Routine`, which then runs as part of it.
/// It does nothing until it is given to `Component::StartRoutine` or awaited.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    /// The state that the compiler keeps for a routine.
    struct promise_type {
        /// Hands a wait to the scheduler.
        struct WaitAwaiter {
            Wait wait;

            bool await_ready() const { return wait.mayPassAtOnce && wait.isOver(); }
            void await_suspend(std::coroutine_handle<promise_type> routine);
            void await_resume() const {}
        };

        /// Runs an inner routine, and passes on what it throws.
        struct InnerAwaiter {
            std::coroutine_handle<promise_type> inner;

            bool await_ready() const { return false; }
            void await_suspend(std::coroutine_handle<promise_type> outer);
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
        InnerAwaiter await_transform(const Routine& inner) const { return {inner._frame}; }

        RunningRoutine* running = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Lets the starter of a routine stop it or ask after it. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _running;
};

} // namespace engine
