#pragma once

#include "engine/Engine.h"

/// Calls that a component puts off. They end with the component.
namespace Extensions {

/// A call with the name under which it can be cancelled.
struct DInvokedFunction {
    std::string methodName;
    Callback<> call;
};

// These run on scaled time.
void Invoke(Component& component, const DInvokedFunction& method, float time);
void InvokeRepeating(Component& component, const DInvokedFunction& method, float time, float repeatRate);
void InvokeRepeating(Component& component, const DInvokedFunction& method, float interval);
/// Cancels all pending calls of that name.
void CancelInvoke(Component& component, const DInvokedFunction& method);

// These are routines, so they also end when the object is switched off. A delay of 0 calls at once.
void Invoke_TimeScaleIndependent(Component& component, Callback<> method, float time);
Routine _Invoke_TimeScaleIndependent(Callback<> method, float time);
void Invoke_AfterFrames(Component& component, Callback<> method, int frames);
Routine _Invoke_AfterFrames(Callback<> method, int frames);

} // namespace Extensions
