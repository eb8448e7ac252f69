#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Type;

/// Tells whether an `Object` still lives: a slot in a process-wide table, and the generation that the slot had.
class Handle {
public:
    bool IsAlive() const { return _slot != nullptr && *_slot == _generation; }
    bool IsSet() const { return _slot != nullptr; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    std::uint64_t* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// The base of all that a `Ref` can point at: scene objects, components, records and assets.
class Object {
public:
    Object();
    /// A copy is a new object: references to the original do not reach it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static const Type& StaticType();
    virtual const Type& GetType() const { return StaticType(); }

    /// A component answers with the name of its scene object.
    virtual const std::string& Name() const = 0;

    const Handle& GetHandle() const { return _handle; }

    /// Unique in this process, and rising in order of construction.
    std::uint64_t InstanceId() const { return _handle._generation; }

protected:
    /// Empties every reference to this object, ahead of its deletion.
    void Retire();

private:
    Handle _handle;
};

} // namespace engine
