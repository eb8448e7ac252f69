#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

/// Whether a component is running, and is a willing handler of that kind.
template <class Handler>
bool Handles(const Component& component) {
    const auto* handler = dynamic_cast<const Handler*>(&component);
    if (handler == nullptr || !component.IsActiveAndEnabled()) {
        return false;
    }
    if constexpr (std::is_same_v<Handler, IPressHandler>) {
        return handler->TakesPresses();
    } else if constexpr (std::is_same_v<Handler, IDragHandler>) {
        return handler->TakesDrags();
    } else {
        return true;
    }
}

/// The first object from `start` upwards that has such a handler. `start` may be null.
template <class Handler>
Ref<SceneObject> FindHandling(SceneObject* start) {
    for (SceneObject* object = start; object != nullptr; object = object->Parent()) {
        if (std::ranges::any_of(object->Components(), [](const auto& each) { return Handles<Handler>(*each); })) {
            return object;
        }
    }
    return nullptr;
}

} // namespace engine
