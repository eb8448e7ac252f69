/*
 * Converts text between UTF-8, UTF-16 and UTF-32 through iconv, with U+FFFD in place of input that
 * cannot be read. Each function opens its converter on its first call and keeps it for later ones.
 */
#include "engine/core/Strings.h"

#include <iconv.h>

#include <bit>

namespace engine::Strings {
namespace {

// The encodings below are named as little-endian, while their bytes are used as native units.
static_assert(std::endian::native == std::endian::little);

/// An open conversion between two of iconv's encodings, whose units are `From` and `To`.
template <class From, class To>
class Converter {
public:
    Converter(const char* from, const char* to, std::basic_string_view<To> replacement)
        : _descriptor(iconv_open(to, from)), _replacement(replacement) {}

    std::basic_string<To> Convert(std::basic_string_view<From> text) const {
        // One UTF-32 unit needs up to 4 bytes of UTF-8, and a replacement needs 3, so the output
        // cannot run out of room.
        constexpr std::size_t MOST_UNITS_PER_CHARACTER = 4;
        std::basic_string<To> result(text.size() * MOST_UNITS_PER_CHARACTER, To());
        char* input = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        char* output = reinterpret_cast<char*>(result.data());
        std::size_t inputLeft = text.size() * sizeof(From);
        std::size_t outputLeft = result.size() * sizeof(To);
        // On bad input iconv stops at the offending unit. The loop writes a replacement, skips one
        // unit and resumes, so the bytes 61 FF 62 give "a", U+FFFD, "b".
        while (inputLeft > 0 && iconv(_descriptor, &input, &inputLeft, &output, &outputLeft) != 0) {
            const std::size_t written = _replacement.copy(reinterpret_cast<To*>(output), _replacement.size());
            output += written * sizeof(To);
            outputLeft -= written * sizeof(To);
            input += sizeof(From);
            inputLeft -= sizeof(From);
        }
        // Cuts off the units that were never written.
        result.resize(result.size() - outputLeft / sizeof(To));
        return result;
    }

private:
    iconv_t _descriptor;
    std::basic_string_view<To> _replacement;
};

} // namespace

std::u32string ToUtf32(std::string_view text) {
    static const Converter<char, char32_t> converter("UTF-8", "UTF-32LE", U"\uFFFD");
    return converter.Convert(text);
}

std::u16string ToUtf16(std::string_view text) {
    static const Converter<char, char16_t> converter("UTF-8", "UTF-16LE", u"\uFFFD");
    return converter.Convert(text);
}

std::string FromUtf32(std::u32string_view text) {
    static const Converter<char32_t, char> converter("UTF-32LE", "UTF-8", "\uFFFD");
    return converter.Convert(text);
}

std::string FromUtf16(std::u16string_view text) {
    static const Converter<char16_t, char> converter("UTF-16LE", "UTF-8", "\uFFFD");
    return converter.Convert(text);
}

} // namespace engine::Strings
