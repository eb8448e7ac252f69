#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A started routine, with the routines that it is in the middle of awaiting.
struct RunningRoutine {
    RunningRoutine(Component& component, Routine routine) : owner(&component), outermost(std::move(routine)) {}

    Ref<Component> owner;
    Routine outermost;
    /// Outermost first. Empty once it has ended.
    std::vector<std::coroutine_handle<Routine::promise_type>> stack;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool isStopped = false;

    bool IsRunning() const { return !isStopped && !stack.empty() && owner; }
};

/// Resumes routines. A stopped one is freed between frames, so a routine may stop itself or destroy its owner.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    static void Resume(Wait::ePoint point);
    static void FreeEnded();

private:
    static void Run(RunningRoutine& routine);
};

} // namespace engine
