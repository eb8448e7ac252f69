/*
 * Breaks shaped text into lines and looks for a font size at which they fit a box. Make tries
 * sizes from the largest down; for each one LayOutAt calls BreakLine until the glyphs are used up,
 * and adds up the extent of the lines to see whether they overflow. Glyph advances are in font
 * sizes, so the same shaped text serves at each size: the room is divided by the size, and line
 * widths are multiplied by it.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/ShapedText.h"

namespace engine {
namespace {

constexpr float HEADING_LINE_HEIGHT = 1.02f;
constexpr float SENTENCE_LINE_HEIGHT = 1.2f;
constexpr float SHRINK_STEP = 0.96f;
/// Lets a text fit a box that was made to its measure, despite rounding.
constexpr float TOLERANCE = 0.05f;

/// A line, and the glyph with which the next one starts.
struct Break {
    TextLayout::Line line;
    int next = 0;
};

/// Takes as many words as fit. Widths are in font sizes here.
Break BreakLine(const std::vector<TextGlyph>& glyphs, int begin, float maxWidth, bool splitsWords) {
    const int count = static_cast<int>(glyphs.size());
    std::optional<Break> lastChance;
    TextLayout::Line inked{begin, begin, 0};
    float width = 0;
    for (int i = begin; i < count; ++i) {
        const TextGlyph& glyph = glyphs[i];
        if (glyph.isLineEnd) {
            return {{begin, i, width}, i + 1};
        }
        const bool hasInk = inked.end > begin;
        // A break is remembered only once the line has a visible glyph, so leading spaces alone
        // never yield an empty line. The line ends at its last visible glyph, while the next one
        // starts after the spaces between.
        if (glyph.mayStartLine && hasInk) {
            lastChance = {inked, i};
        }
        width += glyph.advance;
        if (glyph.isSpace) {
            continue;
        }
        // A line takes at least one visible glyph however narrow the box is, so the loop in
        // LayOutAt moves on. A long word that may not be split runs past the edge, which shows up
        // there as an overflow.
        if (width > maxWidth && hasInk && (lastChance || splitsWords)) {
            return lastChance.value_or(Break{inked, i});
        }
        inked = {begin, i + 1, width};
    }
    // Trailing spaces count towards the width while they fit, and are dropped where they would
    // push the line over the edge.
    return {width > maxWidth ? inked : TextLayout::Line{begin, count, width}, count};
}

TextLayout LayOutAt(const ShapedText& text, const TextBox& box, float fontSize, bool splitsWords) {
    const eFont font = text.Style().font;
    const Vector2 room(box.size.x > 0 ? box.size.x + TOLERANCE : Math::INFINITE,
                       box.size.y > 0 ? box.size.y + TOLERANCE : Math::INFINITE);
    const float maxWidth = box.wraps ? room.x / fontSize : Math::INFINITE;

    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineHeight =
        fontSize * box.lineSpacing * (font == eFont::HEADING ? HEADING_LINE_HEIGHT : SENTENCE_LINE_HEIGHT);
    // With capitals 0.7 high, size 20 puts the baseline at 17, which leaves 3 above the capitals
    // and 3 below.
    layout.baseline = fontSize * (1 + Font::Get(font).CapitalHeight()) / 2;
    for (int begin = 0; begin < static_cast<int>(text.Glyphs().size());) {
        auto [line, next] = BreakLine(text.Glyphs(), begin, maxWidth, splitsWords);
        line.width *= fontSize;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += layout.lines.empty() ? fontSize : layout.lineHeight;
        layout.lines.push_back(line);
        begin = next;
    }
    layout.overflows = layout.size.x > room.x || layout.size.y > room.y;
    return layout;
}

} // namespace

TextLayout TextLayout::Make(const ShapedText& text, const TextBox& box) {
    // At size 50, a shrinking text tries 50, 48, 46.08 and so on while above 20, then takes 20
    // whether or not it fits. Only that last attempt may split words, so shrinking comes before
    // splitting.
    const float smallest = box.shrinks ? box.fontSize * SMALLEST_SHARE : box.fontSize;
    for (float size = box.fontSize; size > std::max(smallest, 1.0f); size *= SHRINK_STEP) {
        TextLayout layout = LayOutAt(text, box, size, false);
        if (!layout.overflows) {
            return layout;
        }
    }
    return LayOutAt(text, box, smallest, true);
}

} // namespace engine
