#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {

class ShapedText;

/// The room for a text, and how it is to be used.
struct TextBox {
    /// A side of 0 or less sets no limit.
    Vector2 size{0};
    float fontSize = 0;
    float lineSpacing = 1;
    bool wraps = true;
    bool shrinks = true;

    bool operator==(const TextBox&) const = default;
};

/// A shaped text broken into lines, at the largest size that fits its box.
struct TextLayout {
    /// A range of glyphs. Spaces at which it was wrapped are no part of it.
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    /// A text shrinks no further than this share of its size.
    static constexpr float SMALLEST_SHARE = 0.4f;

    static TextLayout Make(const ShapedText& text, const TextBox& box);

    std::vector<Line> lines;
    float fontSize = 0;
    float lineHeight = 0;
    /// The first line takes one font size, with its capitals in the middle; each further one takes a line height.
    Vector2 size{0};
    /// How far the first baseline lies below the top.
    float baseline = 0;
    bool overflows = false;
};

} // namespace engine
