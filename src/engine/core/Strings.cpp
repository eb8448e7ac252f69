/*
 * Splits, joins, parses, formats and compares text without regard to the process's locale, save
 * for one fallback in case mapping. Parsing goes through one template that wants the whole trimmed
 * text to be a number. Changes of case pass through UTF-32 one character at a time, while the
 * comparisons that ignore case fold only ASCII letters.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace engine::Strings {
namespace {

constexpr std::string_view BLANKS = " \t\r\n\v\f";
constexpr std::size_t DIGITS_PER_GROUP = 3;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` refuses a leading plus, so it is skipped here. "+-5" keeps its plus and is
    // therefore refused.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const std::from_chars_result result = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
    // Refuses empty text, values out of range for `Number`, and anything left over, as in "12px".
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Taking an unsigned character keeps bytes above 127 positive, so they sort after ASCII.
int FoldAscii(unsigned char character) {
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

char32_t MapCase(char32_t character, wint_t (*map)(wint_t, locale_t), wint_t (*fallback)(wint_t)) {
    // The process's own locale must not matter; it serves only where the system lacks the Unicode one.
    static const locale_t UNICODE = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return UNICODE != nullptr ? map(character, UNICODE) : fallback(character);
}

// Maps one character to one, so a letter whose capital is two letters, such as the German sharp s,
// stays as it is. Malformed UTF-8 comes back as U+FFFD.
std::string MapCase(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters) {
        character = map(character);
    }
    return FromUtf32(characters);
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match forever without advancing, so it leaves the text whole.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so there is at least one piece: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so replacing "a" with "aa" in "aa" gives "aaaa" and
    // ends. An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

std::string FromFloat(float value) {
    // The shortest text that reads back as the same `float`; widened to `double` first, 0.1f would
    // show its extra digits.
    return fmt::format("{}", value);
}

std::string FromDouble(double value) {
    return fmt::format("{}", value);
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounds halves away from zero before formatting, so 2.5 without decimals gives "3", where
    // formatting alone would give "2".
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals); // Never "-0".
}

std::string Grouped(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Without a decimal point `find` gives `npos`, and the `min` turns that into the end of the
    // text.
    std::size_t groupEnd = std::min(text.find('.'), text.size());
    // Works from right to left, so an insertion does not move the places still to come.
    // "-1234567.50" gets commas at 5 and then 2, giving "-1,234,567.50". The strict comparison
    // keeps a comma from preceding the first digit.
    while (groupEnd > firstDigit + DIGITS_PER_GROUP) {
        groupEnd -= DIGITS_PER_GROUP;
        text.insert(groupEnd, 1, ',');
    }
    return text;
}

std::string Percent(float fraction) {
    return Grouped(fraction * 100.0f) + " %";
}

std::string Substitute(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : Parse<std::size_t>(pattern.substr(1, close - 1));
        // An argument goes straight to the output, so braces inside it are not expanded. A
        // placeholder without an argument, such as "{5}" with two given, is copied as it stands.
        if (index && *index < arguments.size()) {
            text += arguments[*index];
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            // A doubled brace is written once: "{{0}}" fails as a placeholder, because "{0" is no
            // number, and comes out as "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (const int difference = FoldAscii(a[i]) - FoldAscii(b[i])) {
            return difference;
        }
    }
    // With equal beginnings the shorter text comes first: "ab" against "ABC" gives -1.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, &CapitalOf);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, &SmallOf);
}

char32_t CapitalOf(char32_t character) {
    return MapCase(character, &towupper_l, &std::towupper);
}

char32_t SmallOf(char32_t character) {
    return MapCase(character, &towlower_l, &std::towlower);
}

} // namespace engine::Strings
