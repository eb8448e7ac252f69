#include "engine/text/Unicode.h"

#include <hb.h>

#include <clocale>
#include <cwctype>
#include <memory>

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

char32_t CapitalOf(char32_t character) {
    // The process's own locale must not matter.
    static const locale_t UNICODE = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return UNICODE != nullptr ? towupper_l(character, UNICODE) : std::towupper(character);
}

} // namespace

std::u32string Decode(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);

    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters;
    for (unsigned i = 0; i < count; ++i) {
        characters += decoded[i].codepoint;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned char LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int trailCount = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(LEAD_BITS[trailCount] | character >> (6 * trailCount));
        for (int i = trailCount - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
        }
    }
    return text;
}

std::u32string ToUpper(std::u32string_view characters) {
    std::u32string capitals;
    for (const char32_t character : characters) {
        if (character == U'ß') {
            capitals += U"SS";
        } else if (character == U'i' && hasTurkishCasing) {
            capitals += U'İ';
        } else {
            capitals += CapitalOf(character);
        }
    }
    return capitals;
}

std::string ToUpper(std::string_view text) {
    return Encode(ToUpper(Decode(text)));
}

void UseTurkishCasing(bool isTurkish) {
    hasTurkishCasing = isTurkish;
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == ZERO_WIDTH_SPACE || character == IDEOGRAPHIC_SPACE;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || IsAmong(after, NEVER_FIRST) || IsAmong(before, NEVER_LAST)) {
        return false;
    }
    const bool isAfterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsSpace(before) || isAfterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace engine::Unicode
