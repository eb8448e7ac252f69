#pragma once

#include "foundation/reflection/ValueView.h"

/// What the inspector looks at: an object, which it does not keep alive, or its own copy of a plain value.
class InspectedValue {
public:
    InspectedValue() = default;
    explicit InspectedValue(Ref<Object> object) : _object(object) {}

    /// Null for nothing, and for an object that is gone.
    void* Address() const { return View().Address(); }
    /// Empty for a plain value.
    Ref<Object> GetObject() const { return _object; }
    std::string ToText() const { return View() ? View().ToString() : "null"; }

    /// 0 for what is no list.
    std::size_t ElementCount() const;
    InspectedValue Element(std::size_t index) const;
    /// The field's value as it is now.
    InspectedValue Member(const Field& field) const;

private:
    explicit InspectedValue(const ValueView& view);

    ValueView View() const { return _object ? ValueView(*_object) : _copy; }

    Ref<Object> _object;
    ValueView _copy;
};
