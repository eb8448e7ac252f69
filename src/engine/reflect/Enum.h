#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The values among which the names of an `enum class` are sought. Specialise it beside one that goes beyond them.
template <class E>
struct EnumRange {
    static constexpr int LOWEST = -8;
    static constexpr int HIGHEST = 127;
};

/// The names and values of one enumeration, ascending. A trailing '_' is dropped from a name, so `NULL_` is "NULL".
class EnumTable {
public:
    /// One enumerator.
    struct Entry {
        std::string name;
        int value = 0;
    };

    /// Reads the compiler's spelling of a run of values, the first of which is `lowest`.
    EnumTable(std::string_view spelledValues, int lowest);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The number as text when the value has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

private:
    std::vector<Entry> _entries;
};

namespace detail {

template <auto... VALUES>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... OFFSETS>
const char* SpellRange(std::integer_sequence<int, OFFSETS...>) {
    return SpellValues<static_cast<E>(EnumRange<E>::LOWEST + OFFSETS)...>();
}

} // namespace detail

/// An `enum class` needs no description: the compiler spells its names.
template <class E>
    requires std::is_enum_v<E>
const EnumTable& EnumTableOf() {
    using Offsets = std::make_integer_sequence<int, EnumRange<E>::HIGHEST - EnumRange<E>::LOWEST + 1>;
    static const EnumTable* const table = new EnumTable(detail::SpellRange<E>(Offsets()), EnumRange<E>::LOWEST);
    return *table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

} // namespace engine
