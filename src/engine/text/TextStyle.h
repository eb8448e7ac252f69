#pragma once

namespace engine {

/// The game's typefaces. Each falls back on the others, and on a Chinese, Japanese and Korean one.
enum class eFont { HEADING, BODY, BOLD };

/// What decides the glyphs of a text and their distances, whatever its size.
struct TextStyle {
    eFont font = eFont::BODY;
    bool isRich = true;
    bool isUpperCase = false;
    /// Added after each character, as a share of the font size.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
