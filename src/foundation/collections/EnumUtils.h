#pragma once

#include "engine/Engine.h"

#include <algorithm>
#include <map>

/// Lists and parses the values of enumerations.
class EnumUtils {
public:
    /// Finds an enumeration's values by name, with a default for unknown names.
    template <class EnumType>
    class FromStringMap {
    public:
        explicit FromStringMap(bool isCaseSensitive = true) : FromStringMap(EnumType{}, isCaseSensitive) {}
        explicit FromStringMap(EnumType defaultValue, bool isCaseSensitive = true)
            : _defaultValue(defaultValue), _isCaseSensitive(isCaseSensitive) {
            Initialize();
        }

        EnumType Lookup(std::string_view name) const {
            EnumType value = _defaultValue;
            TryLookup(name, value);
            return value;
        }

        /// Leaves `value` alone for an unknown name.
        bool TryLookup(std::string_view name, EnumType& value) const {
            const auto found = _dict.find(KeyOf(name, _isCaseSensitive));
            if (found == _dict.end()) {
                return false;
            }
            value = found->second;
            return true;
        }

    private:
        void Initialize() {
            for (const EnumType value : EnumValues<EnumType>()) {
                _dict.emplace(KeyOf(EnumName(value), _isCaseSensitive), value);
            }
        }

        std::map<std::string, EnumType> _dict;
        EnumType _defaultValue;
        bool _isCaseSensitive;
    };

    /// Each distinct value once, ascending as unsigned numbers: negative ones come last.
    template <class EnumType>
    static std::vector<EnumType> CreateValueArray(const std::vector<EnumType>& ignoreValues = {}) {
        std::vector<EnumType> values = EnumValues<EnumType>();
        for (const EnumType ignored : ignoreValues) {
            std::erase(values, ignored);
        }
        std::sort(values.begin(), values.end(),
                  [](EnumType a, EnumType b) { return static_cast<unsigned>(a) < static_cast<unsigned>(b); });
        return values;
    }

    template <class EnumType>
    static bool EnumHasValue(std::string_view input) {
        return EnumFromName<EnumType>(input).has_value();
    }

    /// Parses as `ParseValue` does, in exact case. Leaves `value` alone on failure.
    template <class EnumType>
    static bool ToEnum(std::string_view input, EnumType& value) {
        const std::optional<int> parsed = ParseValue(EnumTableOf<EnumType>(), input, false);
        if (parsed) {
            value = static_cast<EnumType>(*parsed);
        }
        return parsed.has_value();
    }

    /// Reads a decimal number, a name, or names joined by commas, whose values are combined as flags.
    static std::optional<int> ParseValue(const EnumTable& table, std::string_view text, bool ignoreCase);

private:
    static std::string KeyOf(std::string_view name, bool isCaseSensitive);
};
