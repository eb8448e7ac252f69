/*
 * Puts off calls in two ways: named ones go to the component's own timed calls, while the others
 * run as routines that wait for a due point and then call.
 */
#include "foundation/flow/InvokeExtensions.h"

namespace Extensions {

void Invoke(Component& component, const DInvokedFunction& method, float time) {
    component.CallLater(method.methodName, time, method.call);
}

void InvokeRepeating(Component& component, const DInvokedFunction& method, float time, float repeatRate) {
    component.CallRepeatedly(method.methodName, time, repeatRate, method.call);
}

// The first call comes after one interval, not at once.
void InvokeRepeating(Component& component, const DInvokedFunction& method, float interval) {
    InvokeRepeating(component, method, interval, interval);
}

// Just the name counts here; `method.call` is not looked at.
void CancelInvoke(Component& component, const DInvokedFunction& method) {
    component.CancelCalls(method.methodName);
}

void Invoke_TimeScaleIndependent(Component& component, Callback<> method, float time) {
    component.StartRoutine(_Invoke_TimeScaleIndependent(std::move(method), time));
}

// The callback is taken by value, since the routine outlives the caller's argument.
Routine _Invoke_TimeScaleIndependent(Callback<> method, float time) {
    const double due = Time::PreciseRealNow() + time;
    co_await Until([due] { return Time::PreciseRealNow() >= due; });
    method();
}

void Invoke_AfterFrames(Component& component, Callback<> method, int frames) {
    component.StartRoutine(_Invoke_AfterFrames(std::move(method), frames));
}

Routine _Invoke_AfterFrames(Callback<> method, int frames) {
    const std::int64_t due = Time::FrameCount() + frames;
    // Tests for reaching or passing the due frame: 3 frames from frame 100 end at the first check
    // from 103 on.
    co_await Until([due] { return Time::FrameCount() >= due; });
    method();
}

} // namespace Extensions
