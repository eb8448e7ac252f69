#include "engine/animation/Animated.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// The components of the pass, in the order in which they were enabled.
struct Running {
    std::vector<Ref<Animated>> components;
};

} // namespace

ENGINE_DESCRIBE(Animated, type) {
    type.Field("unscaled", &Animated::_isUnscaled);
}

void Animated::AdvanceAll() {
    // A copy, because tracks and events switch objects on and off.
    for (const Ref<Animated>& animated : std::vector(Lasting<Running>().components)) {
        if (animated && animated->IsActiveAndEnabled()) {
            const float seconds = animated->_isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            Guarded(animated, [&] { animated->Advance(seconds); });
        }
    }
}

void Animated::OnEnable() {
    Lasting<Running>().components.emplace_back(this);
}

void Animated::OnDisable() {
    std::erase(Lasting<Running>().components, this);
}

} // namespace engine
