#include "foundation/reflection/StringSetAttribute.h"

StringSetAttribute::StringSetAttribute(const Type& type, std::string_view methodName, GetStringSetMethod method)
    : _getStringSetMethodInfo(method) {
    if (!IsValidGetStringSetMethod(method)) {
        throw std::invalid_argument(fmt::format("[StringSetAttribute] Invalid getStringSetMethod '{}' in type '{}'",
                                                methodName, type.FullName()));
    }
}
