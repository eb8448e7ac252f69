#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// The calls that components have asked for later, on scaled time.
class DelayedCalls {
public:
    /// With an interval, the call repeats, at most once a frame.
    static void Add(Component& owner, std::string name, float delay, std::optional<float> interval, Callback<> call);
    /// Without a name, all of the owner's.
    static void Cancel(const Component& owner, std::optional<std::string_view> name);
    static bool IsPending(const Component& owner, std::string_view name);
    static void RunDue();
};

} // namespace engine
