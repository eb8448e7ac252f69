#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An sRGB colour with straight alpha, each channel 0..1. In content it is "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    static Color Lerp(Color from, Color to, float t);

    std::array<std::uint8_t, 4> ToBytes() const;
    /// "RRGGBBAA".
    std::string ToHex() const;
    Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Color&) const = default;
};

/// The plain colours.
namespace Colors {
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color GREY{0.5f, 0.5f, 0.5f};
inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color RED{1, 0, 0};
inline constexpr Color GREEN{0, 1, 0};
inline constexpr Color BLUE{0, 0, 1};
inline constexpr Color YELLOW{1, 1, 0};
inline constexpr Color CYAN{0, 1, 1};
inline constexpr Color MAGENTA{1, 0, 1};
} // namespace Colors

} // namespace engine
