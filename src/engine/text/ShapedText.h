#pragma once

#include "engine/text/Font.h"

#include <optional>
#include <string>

namespace engine {

struct TextSpan;

/// A glyph, an inline sprite or a line's end, in a shaped text.
struct TextGlyph : FontGlyph {
    /// Null for all but a glyph.
    const Font* font = nullptr;
    std::optional<Color> color{};
    std::string sprite{};
    bool isSpace = false;
    bool isLineEnd = false;
    bool mayStartLine = false;
};

/// A text as one long row of glyphs, which holds for every size and width.
class ShapedText {
public:
    /// The side of an inline sprite, and the room that it takes, as shares of the font size.
    static constexpr float SPRITE_SIZE = 1;
    static constexpr float SPRITE_ADVANCE = 1.1f;

    ShapedText() = default;
    ShapedText(std::string_view text, const TextStyle& style);

    const TextStyle& Style() const { return _style; }
    const std::vector<TextGlyph>& Glyphs() const { return _glyphs; }
    /// Without markup.
    int CharacterCount() const { return static_cast<int>(_characters.size()); }
    /// Those that no font has.
    std::u32string MissingCharacters() const;

private:
    void AddSpan(const TextSpan& span);
    void AddRun(std::u32string_view run, const Font& font, const TextSpan& span);
    void AddMark(char32_t standIn, TextGlyph glyph);
    void MarkBreaks();

    TextStyle _style;
    std::u32string _characters;
    std::vector<TextGlyph> _glyphs;
};

} // namespace engine
