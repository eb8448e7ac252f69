/*
 * Turns text into an enumeration's integer value through a table of names.
 */
#include "foundation/collections/EnumUtils.h"

#include "engine/core/Strings.h"

std::optional<int> EnumUtils::ParseValue(const EnumTable& table, std::string_view text, bool ignoreCase) {
    // A number is accepted without a look at the table, so it need not match a named value.
    if (const std::optional<int> number = Strings::ParseInt(text)) {
        return number;
    }
    int combined = 0;
    for (const std::string& name : Strings::Split(text, ',')) {
        const std::optional<int> value = table.ValueOf(Strings::Trim(name), ignoreCase);
        if (!value) {
            return std::nullopt;
        }
        // Names with values 1 and 4 give 5.
        combined |= *value;
    }
    return combined;
}

std::string EnumUtils::KeyOf(std::string_view name, bool isCaseSensitive) {
    return isCaseSensitive ? std::string(name) : Strings::ToUpper(name);
}
