#pragma once

#include "engine/math/Color.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A stretch of text that has one look, or one inline sprite.
struct TextSpan {
    std::u32string characters;
    eFont font = eFont::BODY;
    std::optional<Color> color;
    std::string sprite;
};

/// Splits a text at its tags, and applies the style's casing. What only looks like a tag stays in the text.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style);

} // namespace engine
