/*
 * Wraps a viewed value either as a reference to a live object or as a private copy, and wraps what
 * is reached through it in the same way.
 */
#include "devtools/debug_menu/pages/InspectedValue.h"

InspectedValue::InspectedValue(const ValueView& view) {
    if (!view) {
        return;
    }
    if (view.GetType().Kind() == Type::eKind::OBJECT) {
        _object = static_cast<Object*>(view.Address());
    } else {
        // Boxing detaches the value from its owner, so later changes there do not show in this
        // copy.
        _copy = ValueView::OfBox(view.GetType(), view.ToBox());
    }
}

std::size_t InspectedValue::ElementCount() const {
    // Objects leave _copy empty and so count 0, as do types without a size operation.
    const auto size = _copy ? _copy.GetType().Ops().size : nullptr;
    return size != nullptr ? size(_copy.Address()) : 0;
}

InspectedValue InspectedValue::Element(std::size_t index) const {
    return InspectedValue(_copy.Element(static_cast<int>(index)));
}

InspectedValue InspectedValue::Member(const Field& field) const {
    return View() ? InspectedValue(View().Member(field)) : InspectedValue();
}
