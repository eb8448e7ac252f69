#include "devtools/debug_menu/pages/InspectedValue.h"

InspectedValue::InspectedValue(const Type& type, const std::any& boxed) {
    if (const auto* object = std::any_cast<Ref<Object>>(&boxed)) {
        _object = *object;
    } else if (boxed.has_value()) {
        _copyType = &type;
        _copy = type.Ops().makeValue();
        type.Ops().unbox(_copy.get(), boxed);
    }
}

void* InspectedValue::Address() const {
    return _copy ? _copy.get() : _object.Get();
}

std::string InspectedValue::ToText() const {
    if (_copy) {
        return _copyType->ToText(_copy.get());
    }
    return _object ? TypeOf<Ref<Object>>().ToText(&_object) : "null";
}

std::size_t InspectedValue::ElementCount() const {
    return _copy && _copyType->Ops().size != nullptr ? _copyType->Ops().size(_copy.get()) : 0;
}

InspectedValue InspectedValue::Element(std::size_t index) const {
    const Type& type = *_copyType->Element();
    return {type, type.Ops().box(_copyType->Ops().element(_copy.get(), index))};
}

InspectedValue InspectedValue::Member(const Field& field) const {
    void* owner = Address();
    return {field.GetType(), owner != nullptr ? field.Get(owner) : std::any()};
}
