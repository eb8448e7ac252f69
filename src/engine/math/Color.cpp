/*
 * Converts colours between floats, bytes and hex text, and blends them. Red is the highest byte
 * both in reading and in writing, so the text from ToHex reads back to the same bytes.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

// Adding a half makes the cast round to the nearest: 0.5 gives 128. Clamping first keeps 1.2 or
// NaN within a byte.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f);
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" ends early and is
    // refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Without alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (text.size() == 6) {
        bits = bits << 8 | 0xFF;
    }
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

Color Color::Lerp(Color from, Color to, float t) {
    return {Math::Lerp(from.r, to.r, t), Math::Lerp(from.g, to.g, t), Math::Lerp(from.b, to.b, t),
            Math::Lerp(from.a, to.a, t)};
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}
std::string Color::ToHex() const {
    return fmt::format("{:02X}", fmt::join(ToBytes(), ""));
}

} // namespace engine
