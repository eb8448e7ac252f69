#pragma once

#include "engine/Engine.h"

/// A one-slot registry for each type of facade, which registers itself.
template <class T>
class Facades {
public:
    using Pointer = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T*>;

    /// Null clears the slot.
    static void Register(T* instance) {
        if (instance != nullptr && _instance) {
            Log::Warning("Overwritten pre-existing singleton reference for {}", FullTypeName(typeid(T)));
        }
        _instance = instance;
    }

    /// Never creates one.
    static Pointer Instance() { return _instance; }

private:
    static inline Pointer _instance = nullptr;
};
