/*
 * Keeps the started routines in one lasting list and drives them from wait to wait. `Start` runs a
 * routine up to its first wait, `Resume` continues those that are due at a point of the frame, and
 * `FreeEnded` drops the finished and stopped ones. Stopping just sets a flag, so the list never
 * shrinks while `Resume` walks it.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

struct Started {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

bool IsDue(const RunningRoutine& routine, Wait::ePoint point) {
    if (!routine.IsRunning() || routine.wait.point != point) {
        return false;
    }
    // A wait begun in frame 10 is first looked at in frame 11, so a routine cannot pass two such
    // waits in one frame.
    if (point == Wait::ePoint::AFTER_FRAME_CALLBACKS && routine.waitingSinceFrame == Time::FrameCount()) {
        return false;
    }
    return !routine.wait.isOver || routine.wait.isOver();
}

} // namespace

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    running->stack.push_back(running->outermost._frame);
    running->stack.back().promise().running = running.get();
    // Listed before it runs, so that a `StopAll` from inside its first stretch finds it.
    Lasting<Started>().routines.push_back(running);
    Guarded(&owner, [&] { Run(*running); });
    return RoutineHandle(running);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : Lasting<Started>().routines) {
        if (routine->owner == &owner) {
            routine->isStopped = true;
        }
    }
}

void Routines::Resume(Wait::ePoint point) {
    const auto& routines = Lasting<Started>().routines;
    // The count is taken once: routines started meanwhile have already run to their first wait.
    // Indexing stays valid if the list grows.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        const Component* owner = routine.owner;
        try {
            if (IsDue(routine, point)) {
                Run(routine);
            }
        } catch (...) {
            // When `isOver` throws, the stack is still full; without this the routine would be
            // asked again.
            routine.isStopped = true;
            LogEscapedException(owner);
        }
    }
}

void Routines::FreeEnded() {
    // Freeing runs the destructors of a routine's locals, which may start or stop others: tidy the list first.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(Lasting<Started>().routines, [&](const std::shared_ptr<RunningRoutine>& routine) {
        if (!routine->IsRunning()) {
            ended.push_back(routine);
        }
        return !routine->IsRunning();
    });
}

void Routines::Run(RunningRoutine& routine) {
    while (routine.IsRunning()) {
        const auto innermost = routine.stack.back();
        innermost.resume();
        // With A awaiting B the stack is [A, B]. When B ends it is popped and A goes on at once;
        // when B waits it is still on top, and the loop returns.
        if (innermost.done()) {
            routine.stack.pop_back();
        } else if (routine.stack.back() == innermost) {
            return;
        }
    }
    if (const std::exception_ptr failure = routine.outermost._frame.promise().failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace engine
