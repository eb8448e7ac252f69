#include "foundation/reflection/ValueView.h"

ValueView::ValueView(const Type& type, void* address) : _type(&type), _address(address) {
    const Type::Operations& ops = type.Ops();
    if (type.Kind() == Type::eKind::REFERENCE) {
        PointAt(ops.target(address));
    } else if (type.Kind() == Type::eKind::OPTIONAL) {
        *this = ops.size(address) > 0 ? ValueView(*type.Element(), ops.element(address, 0)) : ValueView();
    }
}

ValueView ValueView::OfBox(const Type& type, const std::any& boxed) {
    const std::shared_ptr<void> storage = type.Ops().makeValue();
    if (!type.Ops().unbox(storage.get(), boxed)) {
        return {};
    }
    ValueView view(type, storage.get());
    view._storage = storage;
    return view;
}

const Type& ValueView::GetType() const {
    if (_type == nullptr) {
        ThrowEmptyRef();
    }
    return *_type;
}

ValueView ValueView::Member(const Field& field) const {
    if (field.IsProperty()) {
        return OfBox(field.GetType(), field.Get(_address));
    }
    return Part(field.GetType(), field.Address(_address));
}

ValueView ValueView::Element(int index) const {
    return Part(*GetType().Element(), GetType().Ops().element(_address, index));
}

std::any ValueView::ToBox() const {
    if (!*this) {
        return {};
    }
    return AsObject() != nullptr ? Box(Ref(AsObject())) : _type->Ops().box(_address);
}

std::string ValueView::ToString() const {
    if (*this && AsObject() == nullptr) {
        return _type->ToText(_address);
    }
    const Ref<Object> reference = AsObject();
    return TypeOf<Ref<Object>>().ToText(&reference);
}

void ValueView::PointAt(Object* object) {
    _type = object != nullptr ? &object->GetType() : nullptr;
    _address = object;
}

Object* ValueView::AsObject() const {
    return _type != nullptr && _type->Kind() == Type::eKind::OBJECT ? static_cast<Object*>(_address) : nullptr;
}

ValueView ValueView::Part(const Type& type, void* address) const {
    ValueView part(type, address);
    part._storage = _storage;
    return part;
}
