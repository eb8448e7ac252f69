#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// An event with lasting listeners, and one-shot listeners that hear only the next raise.
template <class... Args>
class AutoEvent {
public:
    void OnEvent(Args... args) {
        _pOnEvent.Raise(args...);
        std::exchange(_pOnNextEvent, {}).Raise(args...);
    }

    Event<Args...> _pOnEvent;
    Event<Args...> _pOnNextEvent;
};

} // namespace BraskoEngine
