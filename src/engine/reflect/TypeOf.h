/*
 * Maps a C++ type to its run-time `Type` at compile time. `TypeOf` takes a described class's own
 * type, a built-in one from TypeOf.cpp, or one that the matching `MakeType` overload builds on
 * first use. `ValueType` lays down the operations for copying and boxing, `ListType` adds element
 * access, and each `MakeType` sets what is special to its kind. The operations are lambdas without
 * captures that cast `void*` back to the C++ type, so an address must point at exactly that type.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Reader.h"
#include "engine/reflect/Type.h"

#include <array>
#include <map>
#include <optional>

namespace engine {

/// The run-time type of a described class or struct, an enumeration, a number, a text, one of the maths types, a
/// `Ref`, or a `std::vector`, `std::array`, `std::optional` or text-keyed `std::map` of any of these.
template <class T>
const Type& TypeOf();

namespace detail {

// A class that only inherits `StaticType` satisfies this too, and then gets its base's type.
template <class T>
concept Described = requires { T::StaticType(); };

template <class T, class... Options>
concept OneOf = (std::is_same_v<T, Options> || ...);

/// The types for which TypeOf.cpp instantiates `BuiltInType`.
template <class T>
concept BuiltIn = OneOf<T, bool, int, unsigned, std::int64_t, float, double, std::string, Vector2, Vector3, Vector4,
                        Vector2Int, Quaternion, Color, Rect, Bounds, Curve>;

template <class T>
const Type& BuiltInType();

int ReadEnum(const EnumTable& table, const Reader& source);
void ReadList(const Type& type, void* list, const Reader& source);
void RemapList(const Type& type, void* list, const CopyMap& copies);
void RemapFields(const Type& type, void* value, const CopyMap& copies);
std::string ReferenceToText(const Object* target);

inline void Remap(const Type& type, void* value, const CopyMap& copies) {
    if (type.Ops().remap != nullptr) {
        type.Ops().remap(value, copies);
    }
}

/// Starts a type with the operations that every copyable value has.
template <class T>
TypeEditor ValueType(Type::eKind kind) {
    TypeEditor editor(kind, typeid(T));
    // Refers into the `Type` itself, not the editor, so it stays good when the editor is returned
    // by value. `read` and `toText` are still null here.
    Type::Operations& ops = editor.Ops();
    ops.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    ops.makeValue = [] {
        // The pointer is held as `void*`, so the deleter has to restore the type for the
        // destructor to run. `new T()` also zeroes plain numbers.
        void (*const deleter)(void*) = [](void* value) { delete static_cast<T*>(value); };
        return std::shared_ptr<void>(static_cast<void*>(new T()), deleter);
    };
    ops.box = [](const void* value) { return std::any(*static_cast<const T*>(value)); };
    ops.unbox = [](void* value, const std::any& boxed) {
        // The match is exact and nothing is converted: a boxed int does not fit a float, and the
        // value then stays as it was.
        const T* held = std::any_cast<T>(&boxed);
        if (held != nullptr) {
            *static_cast<T*>(value) = *held;
        }
        return held != nullptr;
    };
    return editor;
}

template <class List>
TypeEditor ListType(Type::eKind kind) {
    TypeEditor editor = ValueType<List>(kind);
    // Passed as a function and not called, so a struct can hold a list of its own kind.
    editor.SetElement(&TypeOf<typename List::value_type>);
    Type::Operations& ops = editor.Ops();
    // `TypeOf<List>()` runs when a list is read, not here. The static that it returns is still
    // being initialised at this point, and entering it again would be undefined.
    ops.read = [](void* list, const Reader& source) { ReadList(TypeOf<List>(), list, source); };
    ops.remap = [](void* list, const CopyMap& copies) { RemapList(TypeOf<List>(), list, copies); };
    // `std::optional` has no `size()`, so its `MakeType` sets both operations itself.
    if constexpr (requires(List list) { list.size(); }) {
        ops.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
        ops.element = [](void* list, std::size_t index) -> void* { return &static_cast<List*>(list)->at(index); };
    }
    return editor;
}

template <class E>
    requires std::is_enum_v<E>
TypeEditor MakeType(E*) {
    TypeEditor editor = ValueType<E>(Type::eKind::ENUM);
    editor.SetEnumerators(EnumTableOf<E>());
    editor.Ops().read = [](void* value, const Reader& source) {
        *static_cast<E*>(value) = static_cast<E>(ReadEnum(EnumTableOf<E>(), source));
    };
    editor.Ops().toText = [](const void* value) { return EnumName(*static_cast<const E*>(value)); };
    return editor;
}

template <class T>
TypeEditor MakeType(std::vector<T>*) {
    static_assert(!std::is_same_v<T, bool>, "the elements of std::vector<bool> have no address");
    TypeEditor editor = ListType<std::vector<T>>(Type::eKind::LIST);
    // Growing from zero gives value-initialised elements, which `ReadList` relies on to drop old
    // contents.
    editor.Ops().resize = [](void* list, std::size_t size) { static_cast<std::vector<T>*>(list)->resize(size); };
    return editor;
}

template <class T, std::size_t SIZE>
TypeEditor MakeType(std::array<T, SIZE>*) {
    // `resize` stays null, which tells `ReadList` to demand exactly SIZE entries.
    return ListType<std::array<T, SIZE>>(Type::eKind::ARRAY);
}

template <class T>
TypeEditor MakeType(std::optional<T>*) {
    using Optional = std::optional<T>;
    TypeEditor editor = ListType<Optional>(Type::eKind::OPTIONAL);
    Type::Operations& ops = editor.Ops();
    ops.size = [](const void* value) -> std::size_t { return static_cast<const Optional*>(value)->has_value(); };
    // The index is ignored, and `value()` throws when there is none, so `size` must be asked
    // first.
    ops.element = [](void* value, std::size_t) -> void* { return &static_cast<Optional*>(value)->value(); };
    ops.resize = [](void* value, std::size_t size) { *static_cast<Optional*>(value) = size > 0 ? T() : Optional(); };
    return editor;
}

template <class T, class Compare>
TypeEditor MakeType(std::map<std::string, T, Compare>*) {
    using Map = std::map<std::string, T, Compare>;
    TypeEditor editor = ValueType<Map>(Type::eKind::MAP);
    editor.SetElement(&TypeOf<T>);
    editor.Ops().read = [](void* map, const Reader& source) {
        for (const auto& [key, member] : source.Members()) {
            // Unlike a list, a map is not cleared first. Content {"b": 3} read over a = 1, b = 2
            // leaves a = 1, b = 3.
            TypeOf<T>().Ops().read(&(*static_cast<Map*>(map))[key], member);
        }
    };
    editor.Ops().remap = [](void* map, const CopyMap& copies) {
        for (auto& entry : *static_cast<Map*>(map)) {
            Remap(TypeOf<T>(), &entry.second, copies);
        }
    };
    return editor;
}

template <class T>
Object* TargetOf(const void* reference) {
    // T may be an interface that does not derive from `Object`, so only a dynamic cast can reach
    // the object behind it. Null stays null.
    return const_cast<Object*>(dynamic_cast<const Object*>(static_cast<const Ref<T>*>(reference)->Get()));
}

template <class T>
TypeEditor MakeType(Ref<T>*) {
    TypeEditor editor = ValueType<Ref<T>>(Type::eKind::REFERENCE);
    // An interface has no `StaticType`, so its element stays null.
    if constexpr (Described<T>) {
        editor.SetElement(&T::StaticType);
    }
    Type::Operations& ops = editor.Ops();
    ops.target = &TargetOf<T>;
    ops.accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    ops.toText = [](const void* value) { return ReferenceToText(TargetOf<T>(value)); };
    // One box type for all references lets a box made from a `Ref` to a derived class fit a `Ref`
    // to its base.
    ops.box = [](const void* value) { return std::any(Ref<Object>(TargetOf<T>(value))); };
    ops.unbox = [](void* value, const std::any& boxed) {
        const auto* held = std::any_cast<Ref<Object>>(&boxed);
        // A null reference or an empty box fits and clears the value. A reference to an object
        // that is no T, or a box of another type such as int, does not fit and changes nothing.
        const bool fits = held != nullptr ? !*held || held->As<T>() : !boxed.has_value();
        if (fits) {
            *static_cast<Ref<T>*>(value) = held != nullptr ? held->As<T>() : Ref<T>();
        }
        return fits;
    };
    ops.read = [](void* value, const Reader& source) {
        // The resolver is given the reference's type, not T's, so it can also serve interfaces.
        Object* target = source.IsNull() ? nullptr : &source.AsReference(TypeOf<Ref<T>>());
        *static_cast<Ref<T>*>(value) = dynamic_cast<T*>(target);
    };
    ops.remap = [](void* value, const CopyMap& copies) {
        // Only targets that were copied are redirected. If A refers to B and both are copied, A's
        // copy ends up at B's copy; a reference to an object outside the copied set stays as it
        // is.
        const auto copy = copies.find(TargetOf<T>(value));
        if (copy != copies.end()) {
            *static_cast<Ref<T>*>(value) = dynamic_cast<T*>(copy->second);
        }
    };
    return editor;
}

} // namespace detail

template <class T>
const Type& TypeOf() {
    if constexpr (detail::Described<T>) {
        return T::StaticType();
    } else if constexpr (detail::BuiltIn<T>) {
        return detail::BuiltInType<T>();
    } else {
        // Built once for each T. A type that no `MakeType` overload takes, such as short, fails to
        // compile here.
        static const Type& type = detail::MakeType(static_cast<T*>(nullptr)).GetType();
        return type;
    }
}

/// Reads one value from content, for a type with a reader of its own.
template <class T>
T ReadValue(const Reader& source) {
    // Starts from a value-initialised T, so whatever the content leaves out keeps its default.
    T value{};
    TypeOf<T>().Ops().read(&value, source);
    return value;
}

/// Puts a value in the box that `Field::Set`, `Method::Call` and `SendMessage` take.
template <class T>
std::any Box(const T& value) {
    // Goes through the type's own `box` because a plain `std::any` around a `Ref<T>` would not be
    // the `Ref<Object>` that `unbox` looks for.
    return TypeOf<T>().Ops().box(&value);
}

} // namespace engine
