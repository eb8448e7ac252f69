#pragma once

#include "engine/Engine.h"

/// A live object, struct, list or other value together with its run-time type. A reference or an optional stands for
/// what it holds; the view is empty when that is nothing.
class ValueView {
public:
    ValueView() = default;
    ValueView(const Type& type, void* address);

    template <class T>
        requires(!std::is_same_v<T, ValueView> && !std::is_const_v<T>)
    ValueView(T& value) {
        if constexpr (std::is_base_of_v<Object, T>) {
            PointAt(&value);
        } else {
            *this = ValueView(TypeOf<T>(), &value);
        }
    }

    /// A view of a copy of the boxed value, which lives as long as the view does. Empty when it is of another type.
    static ValueView OfBox(const Type& type, const std::any& boxed);

    explicit operator bool() const { return _address != nullptr; }
    /// Throws for an empty view.
    const Type& GetType() const;
    /// As `Field` takes it.
    void* Address() const { return _address; }

    /// A property gives a copy of its value, so changes below it only reach the objects that it refers to.
    ValueView Member(const Field& field) const;
    /// Of an array or list. Throws `std::out_of_range`.
    ValueView Element(int index) const;
    /// Empty for an empty view.
    std::any ToBox() const;
    std::string ToString() const;

private:
    void PointAt(Object* object);
    Object* AsObject() const;
    ValueView Part(const Type& type, void* address) const;

    const Type* _type = nullptr;
    void* _address = nullptr;
    /// Set when the value is, or lies within, a copy.
    std::shared_ptr<void> _storage;
};
