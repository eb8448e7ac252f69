#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Something to call later. Calling an empty one does nothing, one with an `Object` as its owner is empty once that
/// is destroyed, and one may be replaced while it runs.
///
///     Callback<bool> a = {this, &Door::OnUnlocked};           // ends with this object
///     Callback<bool> b = {this, [this](bool) { Open(); }};    // so does this
///     Callback<bool> c = &Doors::OnAnyUnlocked;               // static functions and free lambdas have no owner
///
/// Two callbacks are equal when they name the same function of the same owner, or are copies of one lambda.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
    Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            Identify(nullptr, function);
        }
        Hold(std::move(function));
    }

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if constexpr (std::is_base_of_v<Object, Owner>) {
            _owner = owner->GetHandle();
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(owner, function);
            Hold([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
        } else {
            Hold(std::move(function));
        }
    }

    explicit operator bool() const { return _target != nullptr && (!_owner.IsSet() || _owner.IsAlive()); }

    void operator()(Args... args) const {
        if (*this) {
            const std::shared_ptr<void> running = _target;
            _call(running.get(), std::forward<Args>(args)...);
        }
    }

    /// Empties this callback and gives what it held: `_onDone.Take()(true)` calls at most once.
    Callback Take() { return std::exchange(*this, Callback()); }

    bool operator==(const Callback& other) const {
        const bool isNamed = _identity != Identity();
        return isNamed ? _identity == other._identity && _owner == other._owner : _target == other._target;
    }

private:
    /// The receiver's address, then the bytes of the function pointer.
    using Identity = std::array<const void*, 3>;

    template <class Function>
    void Identify(const void* receiver, Function function) {
        static_assert(sizeof(Function) <= 2 * sizeof(void*));
        _identity[0] = receiver;
        std::memcpy(&_identity[1], &function, sizeof(Function));
    }

    template <class Function>
    void Hold(Function function) {
        using Deleter = void (*)(void*);
        const Deleter deleter = [](void* target) { delete static_cast<Function*>(target); };
        _target = std::shared_ptr<void>(static_cast<void*>(new Function(std::move(function))), deleter);
        _call = [](void* target, Args... args) { (*static_cast<Function*>(target))(std::forward<Args>(args)...); };
    }

    std::shared_ptr<void> _target;
    void (*_call)(void*, Args...) = nullptr;
    Handle _owner;
    Identity _identity{};
};

} // namespace engine
