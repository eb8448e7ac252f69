/*
 * Passes a component's requests on to the shared services that carry them out: its switch to
 * `Lifecycle`, its routines to `Routines` and its timed calls to `DelayedCalls`. The default pass
 * callbacks report to `Passes` that the class does not need them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Passes.h"
#include "engine/scene/Routines.h"

namespace engine {

ENGINE_DESCRIBE(Component, type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool isEnabled) {
    if (_isEnabled == isEnabled) {
        return;
    }
    _isEnabled = isEnabled;
    // A constructor may disable its component, before it has an object.
    if (_owner != nullptr) {
        Lifecycle::Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("[{}] A routine cannot start on the inactive object {}", GetType().Name(), _owner->Path());
        return {};
    }
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call `StopRoutines`.
    _mayHaveRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    // The flag spares components that have started no routine the call to `StopAll`. It may stay
    // set after a routine has ended by itself.
    if (std::exchange(_mayHaveRoutines, false)) {
        Routines::StopAll(*this);
    }
}

void Component::CallLater(std::string name, float seconds, Callback<> call) {
    // No interval means that the call is made once.
    DelayedCalls::Add(*this, std::move(name), seconds, std::nullopt, std::move(call));
}

void Component::CallRepeatedly(std::string name, float firstAfter, float interval, Callback<> call) {
    DelayedCalls::Add(*this, std::move(name), firstAfter, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    DelayedCalls::Cancel(*this, name);
}
void Component::CancelAllCalls() {
    DelayedCalls::Cancel(*this, std::nullopt);
}
bool Component::HasPendingCall(std::string_view name) const {
    return DelayedCalls::IsPending(*this, name);
}
void Component::OnStep() {
    // This is recorded for the object's actual class, so one call here covers its other instances
    // but not classes derived from it.
    Passes::MarkUnused(*this, Passes::ePass::STEP);
}
void Component::OnFrame() {
    Passes::MarkUnused(*this, Passes::ePass::FRAME);
}
void Component::OnLateFrame() {
    Passes::MarkUnused(*this, Passes::ePass::LATE_FRAME);
}
void Component::OnGui() {
    Passes::MarkUnused(*this, Passes::ePass::GUI);
}

} // namespace engine
