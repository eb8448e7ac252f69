/*
 * Turns a text into glyphs that each know the index of their character. Spans from `ParseRichText`
 * are cut into runs of one font, which `Font::Shape` shapes, and into marks for sprites and
 * control characters. `_characters` and `_glyphs` grow together, and `MarkBreaks` runs last
 * because it compares characters across spans.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

// Unicode's object replacement character, which holds a sprite's place so that it counts as one
// character.
constexpr char32_t OBJECT_CHARACTER = 0xFFFC;

bool IsControl(char32_t character) {
    return character < U' ';
}

} // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) : _style(style) {
    for (const TextSpan& span : ParseRichText(text, style)) {
        if (span.sprite.empty()) {
            AddSpan(span);
        } else {
            TextGlyph sprite{{.advance = SPRITE_ADVANCE}};
            sprite.sprite = span.sprite;
            AddMark(OBJECT_CHARACTER, sprite);
        }
    }
    MarkBreaks();
}

std::u32string ShapedText::MissingCharacters() const {
    std::u32string missing;
    for (const TextGlyph& glyph : _glyphs) {
        // Marks also have id 0, but no font. A character missing twice is listed twice.
        if (glyph.font != nullptr && glyph.id == 0) {
            missing += _characters[glyph.character];
        }
    }
    return missing;
}

// `"ab\ncd"` gives a run, a mark and a run.
void ShapedText::AddSpan(const TextSpan& span) {
    std::u32string_view rest = span.characters;
    while (!rest.empty()) {
        std::size_t length = 1;
        if (IsControl(rest.front())) {
            AddMark(rest.front(), {});
        } else {
            const Font& font = Font::For(span.font, rest.front());
            while (length < rest.size() && !IsControl(rest[length]) && &Font::For(span.font, rest[length]) == &font) {
                ++length;
            }
            AddRun(rest.substr(0, length), font, span);
        }
        rest.remove_prefix(length);
    }
}

void ShapedText::AddRun(std::u32string_view run, const Font& font, const TextSpan& span) {
    for (const FontGlyph& shaped : font.Shape(run)) {
        TextGlyph glyph{shaped, &font, span.color};
        // Shaping counts from the run's start: index 2 after five earlier characters becomes 7.
        // The run is therefore appended only after the loop.
        glyph.character += CharacterCount();
        glyph.advance += _style.letterSpacing;
        _glyphs.push_back(glyph);
    }
    _characters += run;
}

void ShapedText::AddMark(char32_t standIn, TextGlyph glyph) {
    glyph.character = CharacterCount();
    _glyphs.push_back(std::move(glyph));
    _characters += standIn;
}

void ShapedText::MarkBreaks() {
    int previous = 0;
    for (TextGlyph& glyph : _glyphs) {
        const char32_t character = _characters[glyph.character];
        glyph.isSpace = Unicode::IsSpace(character);
        glyph.isLineEnd = character == U'\n';
        // Glyphs of the same character stay together, and the text's first never counts as a
        // break.
        glyph.mayStartLine = glyph.character != previous && Unicode::CanBreakBetween(_characters[previous], character);
        previous = glyph.character;
    }
}

} // namespace engine
