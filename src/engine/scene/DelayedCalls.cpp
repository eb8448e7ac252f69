/*
 * Keeps the pending calls of all components in one shared list and makes those that are due. A
 * cancelled or finished call only loses its owner and is erased at the end of `RunDue`, so
 * positions hold while callbacks add or cancel calls.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {
namespace {

// Lets a call run when rounding leaves the clock just short of its due time.
constexpr double TIME_TOLERANCE = 1e-5;

struct DelayedCall {
    /// Emptied to cancel.
    Ref<Component> owner;
    std::string name;
    double due = 0;
    std::optional<float> interval;
    Callback<> call;
};

std::vector<DelayedCall>& Calls() {
    return Lasting<std::vector<DelayedCall>>();
}

} // namespace

void DelayedCalls::Add(Component& owner, std::string name, float delay, std::optional<float> interval,
                       Callback<> call) {
    Calls().push_back({&owner, std::move(name), Time::PreciseNow() + delay, interval, std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : Calls()) {
        if (call.owner == &owner && (!name || call.name == *name)) {
            call.owner = nullptr;
        }
    }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) {
    return std::any_of(Calls().begin(), Calls().end(),
                       [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void DelayedCalls::RunDue() {
    // The count is fixed first, so a call added by a callback waits for the next run, even with no
    // delay.
    for (std::size_t i = 0, count = Calls().size(); i < count; ++i) {
        DelayedCall& pending = Calls()[i];
        const Component* owner = pending.owner;
        if (owner == nullptr || pending.due > Time::PreciseNow() + TIME_TOLERANCE) {
            continue;
        }
        if (pending.interval) {
            // Counted from the due time, not from now, so lateness does not add up: due at 2.0
            // with interval 0.5 and run at 2.1, it is next due at 2.5.
            pending.due += *pending.interval;
        } else {
            // Emptied before the call, which may then add one of the same name.
            pending.owner = nullptr;
        }
        // A copy, because the call may add others and so move the list.
        Guarded(owner, Callback<>(pending.call));
    }
    std::erase_if(Calls(), [](const DelayedCall& call) { return !call.owner; });
}

} // namespace engine
