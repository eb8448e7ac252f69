/*
 * Turns text into capitals and decides where a line may be wrapped, one code point at a time. The
 * UTF-8 overload of ToUpper converts to UTF-32 and back around the other one, and both depend on a
 * process-wide Turkish switch, so text converted before the switch is set keeps the old capitals.
 * CanBreakBetween looks at just the two neighbouring characters and keeps no state.
 */
#include "engine/text/Unicode.h"

#include "engine/core/Strings.h"

namespace engine::Unicode {
namespace {

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}…、。々〉》」』】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？";
constexpr std::u32string_view NEVER_LAST = U"([{〈《「『【〔（";

bool hasTurkishCasing = false;

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

/// Of the scripts that are written without spaces. Korean has them.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

} // namespace

std::u32string ToUpper(std::u32string_view characters) {
    std::u32string capitals;
    for (const char32_t character : characters) {
        // One character becomes two here, so the result can be longer than the input, and indices
        // into one do not fit the other.
        if (character == U'ß') {
            capitals += U"SS";
        } else if (character == U'i' && hasTurkishCasing) {
            capitals += U'İ';
        } else {
            capitals += Strings::CapitalOf(character);
        }
    }
    return capitals;
}

std::string ToUpper(std::string_view text) {
    return Strings::FromUtf32(ToUpper(Strings::ToUtf32(text)));
}

void UseTurkishCasing(bool isTurkish) {
    hasTurkishCasing = isTurkish;
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == ZERO_WIDTH_SPACE || character == IDEOGRAPHIC_SPACE;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come first and outweigh the permissions below: no break comes before a full
    // stop, even between ideographs. A break in a run of spaces comes after the last of them.
    if (IsSpace(after) || IsAmong(after, NEVER_FIRST) || IsAmong(before, NEVER_LAST)) {
        return false;
    }
    // A hyphen before a digit may be a minus sign, so "-5" stays whole while "well-known" may
    // break after its hyphen.
    const bool isAfterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsSpace(before) || isAfterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace engine::Unicode
