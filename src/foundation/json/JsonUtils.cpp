/*
 * Renders a tree as one line of readable text, recursing through containers and joining their
 * entries with commas. Plain values go through a separate path that picks the shortest fitting
 * form for numbers.
 */
#include "foundation/json/JsonUtils.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

namespace {

/// A float that was widened on its way into the tree is printed as that float.
std::string NumberText(double number) {
    // 0.1f widened to double survives the cast back and is printed as a float; the double 0.1 does
    // not. The range check comes first because casting a double beyond a float's range is
    // undefined.
    const bool wasFloat = std::abs(number) <= Math::LARGEST && static_cast<float>(number) == number;
    return wasFloat ? Strings::FromFloat(static_cast<float>(number)) : Strings::FromDouble(number);
}

std::string PlainText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return Strings::FromBool(value.get<bool>());
    }
    if (value.is_number_float()) {
        return NumberText(value.get<double>());
    }
    return value.is_null() ? "" : value.dump();
}

} // namespace

std::string JsonUtils::ToJsonString(const Json& value) {
    if (!value.is_structured()) {
        return PlainText(value);
    }
    std::vector<std::string> entries;
    for (const auto& [key, child] : value.items()) {
        const std::string text = ToJsonString(child);
        const char* quote = child.is_structured() ? "" : "\"";
        // For an array, `key` is only the index and is left out. A null member prints as `""`.
        entries.push_back(value.is_array() ? text : fmt::format("\"{0}\": {1}{2}{1}", key, quote, text));
    }
    const std::string joined = Strings::Join(entries, ", ");
    return value.is_array() ? "[ " + joined + " ]" : "{ " + joined + " }";
}
