#pragma once

#include "engine/Engine.h"

/// Tells an editing tool which texts a text field may take, through a static method that lists them.
class StringSetAttribute {
public:
    /// The compiler checks the method's form.
    using GetStringSetMethod = std::vector<std::string> (*)();

    /// The names serve the `std::invalid_argument` that a missing method gives.
    StringSetAttribute(const Type& type, std::string_view methodName, GetStringSetMethod method);

    static bool IsValidGetStringSetMethod(GetStringSetMethod method) { return method != nullptr; }

    std::vector<std::string> _pStringSet() const { return _getStringSetMethodInfo(); }

private:
    GetStringSetMethod _getStringSetMethodInfo;
};
