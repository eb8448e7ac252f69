/*
 * Turns member pointers into fields and methods that work on untyped owners and boxed values. A
 * data member is handled through its address, so just `DataField` needs its C++ type. A property
 * has no address, so its value passes through a temporary between getter and setter. `BoundMethod`
 * unboxes its argument before it calls.
 */
#pragma once

#include "engine/reflect/TypeOf.h"

/// The typed fields and methods behind `TypeBuilder`.
namespace engine::detail {

// For a class derived from `Object`, the pointer must have been made from an `Object*`, since that
// base may lie at another address than the whole. For other types it must point at the `Owner`
// itself.
template <class Owner>
Owner& OwnerAt(void* owner) {
    if constexpr (std::is_base_of_v<Object, Owner>) {
        return static_cast<Owner&>(*static_cast<Object*>(owner));
    } else {
        return *static_cast<Owner*>(owner);
    }
}

/// All of a data member's handling that does not depend on its C++ type.
class AddressedField : public Field {
public:
    using Field::Field;

    bool IsProperty() const override { return false; }
    std::any Get(void* owner) const override;
    bool Set(void* owner, const std::any& value) const override;
    void Read(void* owner, const Reader& source) const override;
    void Copy(void* toOwner, void* fromOwner, const CopyMap& copies) const override;
};

/// A data member.
template <class Owner, class Value>
class DataField final : public AddressedField {
public:
    DataField(const char* name, Value Owner::*member) : AddressedField(name, &TypeOf<Value>), _member(member) {}

    void* Address(void* owner) const override { return &(OwnerAt<Owner>(owner).*_member); }

private:
    Value Owner::*_member;
};

/// A getter and a setter, either of which may be `nullptr`.
template <class Owner, class Value, class Getter, class Setter>
class PropertyField final : public Field {
public:
    PropertyField(const char* name, Getter get, Setter set) : Field(name, &TypeOf<Value>), _get(get), _set(set) {}

    std::any Get(void* owner) const override { return CAN_GET ? Box(Current(owner)) : std::any(); }

    bool Set(void* owner, const std::any& boxed) const override {
        Value value{};
        // A box of the wrong type ends this before `Write`, so the setter never sees the default
        // value.
        return GetType().Ops().unbox(&value, boxed) && Write(owner, value);
    }

    void Read(void* owner, const Reader& source) const override {
        // Starts from the current value, so that parts which the type's `read` leaves alone are
        // kept. Without a getter it starts from `Value{}`.
        Value value = Current(owner);
        GetType().Ops().read(&value, source);
        if (!Write(owner, value)) {
            source.Fail("this value cannot be set");
        }
    }

    void Copy(void* toOwner, void* fromOwner, const CopyMap& copies) const override {
        // A property that lacks either side is skipped. The references are remapped before
        // `Write`, so the setter sees the final value.
        if (CAN_GET && CAN_SET) {
            Value value = Current(fromOwner);
            Remap(GetType(), &value, copies);
            Write(toOwner, value);
        }
    }

private:
    static constexpr bool CAN_GET = !std::is_null_pointer_v<Getter>;
    static constexpr bool CAN_SET = !std::is_null_pointer_v<Setter>;

    Value Current(void* owner) const {
        // Has to be `if constexpr`: a `nullptr` getter cannot be called, and the branch would not
        // compile.
        if constexpr (CAN_GET) {
            return (OwnerAt<Owner>(owner).*_get)();
        } else {
            return Value{};
        }
    }

    bool Write(void* owner, const Value& value) const {
        if constexpr (CAN_SET) {
            (OwnerAt<Owner>(owner).*_set)(value);
        }
        return CAN_SET;
    }

    Getter _get;
    Setter _set;
};

/// A method with no argument or one.
template <class Owner, class Result, class... Argument>
class BoundMethod final : public Method {
    static_assert(sizeof...(Argument) <= 1, "a described method takes one argument at most");

public:
    BoundMethod(const char* name, Result (Owner::*method)(Argument...))
        : Method(name, TypeGetter{&TypeOf<std::remove_cvref_t<Argument>>...}), _method(method) {}

    bool Call(Object& target, const std::any& boxed) const override {
        // Expands to one default value for a method with an argument, or to nothing, which gives
        // `CallWith` a place to unbox into. The target must really be an `Owner`, as the cast does
        // not check.
        return CallWith(static_cast<Owner&>(target), boxed, std::remove_cvref_t<Argument>{}...);
    }

private:
    bool CallWith(Owner& target, [[maybe_unused]] const std::any& boxed, std::remove_cvref_t<Argument>... value) const {
        // Over no arguments the fold is true, so such a method runs whatever the box holds. With
        // one, a box that does not fit gives false and the method is not called.
        const bool fits = (ArgumentType()->Ops().unbox(&value, boxed) && ...);
        if (fits) {
            (target.*_method)(value...);
        }
        return fits;
    }

    Result (Owner::*_method)(Argument...);
};

} // namespace engine::detail
