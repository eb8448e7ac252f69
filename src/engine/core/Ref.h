#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown by the use of an empty `Ref`.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("an empty reference was used") {}
};

[[noreturn]] void ThrowEmptyRef();

/// A reference to an `Object`, or to an interface of one, that reads as empty once its target is destroyed.
/// It converts to and from `T*`, which also gives it its tests and comparisons. `T` may be incomplete in a header.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::is_base_of_v<Object, U>) {
            _handle = target->GetHandle();
        } else {
            _handle = dynamic_cast<const Object&>(*target).GetHandle();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other._handle) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowEmptyRef();
        }
        return *target;
    }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
