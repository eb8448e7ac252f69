#pragma once

#include "engine/core/Callback.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Calls its listeners in order of subscription, over a snapshot, so listeners may subscribe, leave and raise again.
/// A listener may be subscribed more than once. One whose owner is destroyed leaves by itself.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// Keep the result to unsubscribe a lambda.
    Listener Subscribe(Listener listener) {
        std::erase_if(_listeners, [](const Listener& each) { return !each; });
        return _listeners.emplace_back(std::move(listener));
    }

    template <class Owner, class Function>
    Listener Subscribe(Owner* owner, Function function) {
        return Subscribe(Listener(owner, std::move(function)));
    }

    /// Removes the last occurrence, if there is one.
    void Unsubscribe(const Listener& listener) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (_listeners[i] == listener) {
                _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        Unsubscribe(Listener(owner, method));
    }

    void Raise(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) {
            listener(args...);
        }
    }

    bool HasListeners() const {
        for (const Listener& listener : _listeners) {
            if (listener) {
                return true;
            }
        }
        return false;
    }

    void Clear() { _listeners.clear(); }

private:
    std::vector<Listener> _listeners;
};

} // namespace engine
