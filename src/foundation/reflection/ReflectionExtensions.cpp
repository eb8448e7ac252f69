#include "foundation/reflection/ReflectionExtensions.h"

namespace Extensions {
namespace {

const Field* FindMember(const Type& type, std::string_view name, bool isProperty) {
    const auto found = std::ranges::find_if(
        type.Fields(), [&](const Field* each) { return each->Name() == name && each->IsProperty() == isProperty; });
    return found != type.Fields().end() ? *found : nullptr;
}

const Field* FindMemberOf(const ValueView& object, std::string_view name, bool logErrorIfNotFound) {
    const Field* member = FindFieldOrProperty(object.GetType(), name);
    if (member == nullptr && logErrorIfNotFound) {
        Log::Error(R"(Property "{}" not found on {}!)", name, object.ToString());
    }
    return member;
}

bool Passes(const Field* member, const FieldTest& test) {
    return member != nullptr && (!test || test(*member));
}

/// The elements in a new array or list of that type; empty when they do not fit.
std::any ConvertList(const ValueView& source, const Type& type) {
    const std::shared_ptr<void> storage = type.Ops().makeValue();
    const ValueView converted(type, storage.get());
    const int size = GetArrayOrListSize(source);
    if (type.Kind() == Type::eKind::LIST) {
        type.Ops().resize(storage.get(), size);
    }
    bool fits = GetArrayOrListSize(converted) == size;
    for (int i = 0; fits && i < size; ++i) {
        fits = SetArrayOrListElement(converted, i, GetArrayOrListElement(source, i));
    }
    return fits ? converted.ToBox() : std::any();
}

} // namespace

bool IsArrayOrList(const Type& type) {
    return type.Kind() == Type::eKind::ARRAY || type.Kind() == Type::eKind::LIST;
}

bool IsArrayOrList(const ValueView& object) {
    return object && IsArrayOrList(object.GetType());
}

int GetArrayOrListSize(const ValueView& object) {
    return IsArrayOrList(object) ? static_cast<int>(object.GetType().Ops().size(object.Address())) : 0;
}

std::any GetArrayOrListElement(const ValueView& object, int index) {
    if (!IsArrayOrList(object)) {
        return {};
    }
    const Type& type = object.GetType();
    return type.Element()->Ops().box(type.Ops().element(object.Address(), index));
}

bool SetArrayOrListElement(const ValueView& object, int index, const std::any& value) {
    if (!IsArrayOrList(object)) {
        return false;
    }
    const Type& type = object.GetType();
    return type.Element()->Ops().unbox(type.Ops().element(object.Address(), index), value);
}

const Type* GetArrayOrListElementType(const Type& type) {
    return IsArrayOrList(type) ? type.Element() : nullptr;
}

const Field* GetFieldInfo(const Type& type, std::string_view name) {
    return FindMember(type, name, false);
}

const Field* GetPropertyInfo(const Type& type, std::string_view name) {
    return FindMember(type, name, true);
}

const Field* FindFieldOrProperty(const Type& type, std::string_view name) {
    const Field* field = GetFieldInfo(type, name);
    return field != nullptr ? field : GetPropertyInfo(type, name);
}

bool HasFieldOrProperty(const Type& type, std::string_view name, const FieldTest& isMatchField,
                        const FieldTest& isMatchProperty) {
    return Passes(GetFieldInfo(type, name), isMatchField) || Passes(GetPropertyInfo(type, name), isMatchProperty);
}

bool HasFieldOrProperty(const Type& type, std::string_view name, const Type* memberType) {
    const FieldTest test = [&](const Field& member) {
        return memberType == nullptr || &member.GetType() == memberType;
    };
    return HasFieldOrProperty(type, name, test, test);
}

bool HasFieldOrProperty(const ValueView& object, std::string_view name, const FieldTest& isMatchField,
                        const FieldTest& isMatchProperty) {
    return HasFieldOrProperty(object.GetType(), name, isMatchField, isMatchProperty);
}

bool HasFieldOrProperty(const ValueView& object, std::string_view name, const Type* memberType) {
    return HasFieldOrProperty(object.GetType(), name, memberType);
}

std::any GetFieldOrProperty(const ValueView& object, std::string_view name, bool logErrorIfNotFound) {
    const Field* member = FindMemberOf(object, name, logErrorIfNotFound);
    return member != nullptr ? member->Get(object.Address()) : std::any();
}

const Type* GetFieldOrPropertyType(const Type& type, std::string_view name, bool logErrorIfNotFound) {
    if (const Field* member = FindFieldOrProperty(type, name)) {
        return &member->GetType();
    }
    if (logErrorIfNotFound) {
        Log::Error(R"(Property "{}" not found on type {}!)", name, type.FullName());
    }
    return nullptr;
}

const Type* GetFieldOrPropertyType(const ValueView& object, std::string_view name, bool logErrorIfNotFound) {
    return GetFieldOrPropertyType(object.GetType(), name, logErrorIfNotFound);
}

bool SetFieldOrProperty(const ValueView& object, std::string_view name, const std::any& value,
                        bool logErrorIfNotFound) {
    const Field* member = FindMemberOf(object, name, logErrorIfNotFound);
    if (member == nullptr) {
        return false;
    }
    const auto assign = [&](const std::any& fitted) { return member->Set(object.Address(), fitted); };
    return SetMember(member->GetType(), assign, value, [&](const std::string& message) {
        if (logErrorIfNotFound) {
            Log::Error("{}, Field={}, Target={}", message, name, object.ToString());
        }
    });
}

bool SetMember(const Type& memberType, const std::function<bool(const std::any&)>& assign, const std::any& value,
               const Callback<const std::string&>& onError) {
    const Type* valueType = Type::Of(value);
    const bool isList = valueType != nullptr && IsArrayOrList(*valueType);
    if (isList && !IsArrayOrList(memberType)) {
        onError("Member is not array/list!");
        return false;
    }
    // The new list is complete before the old one is touched, so a member can safely be given its own elements.
    const bool isAssigned = assign(isList ? ConvertList(ValueView::OfBox(*valueType, value), memberType) : value);
    if (!isAssigned) {
        onError("Member does not take this value!");
    }
    return isAssigned;
}

bool Is(const Type& type, const Type* ancestorType) {
    return ancestorType == nullptr || (&type != ancestorType && type.IsA(*ancestorType));
}

} // namespace Extensions
