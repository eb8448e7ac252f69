#pragma once

#include "foundation/reflection/ValueView.h"

#include <functional>

/// Access by name to described fields and properties, and by index to arrays and lists. Values travel boxed, as `Box`
/// makes them; an empty box is an absent value.
namespace Extensions {

using FieldTest = std::function<bool(const Field&)>;

bool IsArrayOrList(const Type& type);
bool IsArrayOrList(const ValueView& object);
// For anything else these give 0, give nothing or do nothing. An index outside throws `std::out_of_range`.
int GetArrayOrListSize(const ValueView& object);
std::any GetArrayOrListElement(const ValueView& object, int index);
/// False when the value does not fit.
bool SetArrayOrListElement(const ValueView& object, int index, const std::any& value);
const Type* GetArrayOrListElementType(const Type& type);

/// A base class's member is found before one that hides it. Null when there is none.
const Field* GetFieldInfo(const Type& type, std::string_view name);
const Field* GetPropertyInfo(const Type& type, std::string_view name);
/// The field, or else the property.
const Field* FindFieldOrProperty(const Type& type, std::string_view name);

bool HasFieldOrProperty(const Type& type, std::string_view name, const FieldTest& isMatchField,
                        const FieldTest& isMatchProperty);
/// With a `memberType`, only a member of exactly that type counts.
bool HasFieldOrProperty(const Type& type, std::string_view name, const Type* memberType = nullptr);
bool HasFieldOrProperty(const ValueView& object, std::string_view name, const FieldTest& isMatchField,
                        const FieldTest& isMatchProperty);
bool HasFieldOrProperty(const ValueView& object, std::string_view name, const Type* memberType = nullptr);

std::any GetFieldOrProperty(const ValueView& object, std::string_view name, bool logErrorIfNotFound = true);
const Type* GetFieldOrPropertyType(const Type& type, std::string_view name, bool logErrorIfNotFound = true);
const Type* GetFieldOrPropertyType(const ValueView& object, std::string_view name, bool logErrorIfNotFound = true);
/// Assigns as `SetMember` does. False when nothing was changed.
bool SetFieldOrProperty(const ValueView& object, std::string_view name, const std::any& value,
                        bool logErrorIfNotFound = true);

/// Hands `assign` the value, after turning an array or list into one of the member's type. `assign` answers whether it
/// took the value.
bool SetMember(const Type& memberType, const std::function<bool(const std::any&)>& assign, const std::any& value,
               const Callback<const std::string&>& onError);

/// Whether `ancestorType` is a proper ancestor. Null, the end of every chain, is one.
bool Is(const Type& type, const Type* ancestorType);

} // namespace Extensions
