#pragma once

#include "engine/Engine.h"

namespace BraskoActor {

/// The base of an actor's parts that are no components, and whose class is named by data.
class ActorPart : public Object {
    ENGINE_TYPE(ActorPart, Object)

public:
    const std::string& Name() const override { return GetType().Name(); }
};

/// A new object of the described class of that name; null unless that is a concrete kind of `T`.
template <class T>
std::unique_ptr<T> CreateByClassName(std::string_view className) {
    const Type* type = Type::Find(className);
    if (type == nullptr || !type->IsA(T::StaticType())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(type->Create().release()));
}

} // namespace BraskoActor
