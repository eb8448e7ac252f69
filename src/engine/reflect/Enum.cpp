/*
 * Gets enumerator names from the text in which the compiler spells a list of template arguments.
 * Each item between commas stands for one value, counted up from `lowest`, and items without a
 * name are counted but not stored. Lookups either way walk the entries in ascending order.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsNameCharacter(char character) {
    // The cast matters, because `isalnum` is undefined for a negative `char`.
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

/// "Door::eState::OPEN" gives "OPEN"; a value without a name is spelled "(Door::eState)7", and gives nothing.
std::string_view EnumeratorName(std::string_view spelled) {
    // Searches backwards for the last character that cannot be in a name. `base()` then points
    // just behind it, at the name's start.
    const auto start = std::find_if_not(spelled.rbegin(), spelled.rend(), IsNameCharacter).base();
    std::string_view name(start, spelled.end());
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return {};
    }
    if (name.ends_with('_')) {
        name.remove_suffix(1);
    }
    return name;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, `equal` is false for texts of different length.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

} // namespace

EnumTable::EnumTable(std::string_view spelledValues, int lowest) {
    // Drops the closing bracket and what follows, so that the last item ends in its name. The text
    // before the first value may stay, as names are read from the end. With `lowest` -1, "(E)-1,
    // E::A, E::B" gives A = 0 and B = 1.
    std::string_view rest = spelledValues.substr(0, spelledValues.find_last_of(">}"));
    for (int value = lowest; !rest.empty(); ++value) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = EnumeratorName(rest.substr(0, comma));
        if (!name.empty()) {
            _entries.push_back({std::string(name), value});
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Entry& entry : _entries) {
        if (ignoreCase ? EqualIgnoringCase(entry.name, name) : entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace engine
