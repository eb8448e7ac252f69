/*
 * Shapes, lays out and paints text, and repeats the first two steps only when their input has
 * changed. Shaped turns text and style into glyphs, Layout fits these to the present box, and
 * Paint draws them in up to three passes from back to front. The cache holds the glyphs and their
 * layouts together, so replacing it drops both. Shaped creates it, and has to run before anything
 * reads a layout.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/resources/Resources.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

Ref<Sprite> InlineSprite(const std::string& name) {
    return Resources::Load<Sprite>("Icons/" + name);
}

/// Keeps a layout for as long as its box stays the same.
class KeptLayout {
public:
    const TextLayout& For(const ShapedText& text, const TextBox& box) {
        // Only the box is compared, not the text. A new text or style must replace the whole
        // cache, or the layout of the old glyphs would come back.
        if (_box != box) {
            _box = box;
            _layout = TextLayout::Make(text, box);
        }
        return _layout;
    }

    const TextLayout& Latest() const { return _layout; }

private:
    // Empty until the first request, which therefore makes a layout whatever its box.
    std::optional<TextBox> _box;
    TextLayout _layout;
};

} // namespace

/// What has been worked out for the present text and style. It is filled when asked, so setting a text costs little.
struct Label::Cache {
    ShapedText shaped;
    // Each kind of question has a layout of its own, so that asking for a preferred size between
    // two paintings does not push out the shown one.
    KeptLayout shown{};
    KeptLayout unlimited{};
    KeptLayout unlimitedHeight{};
};

/// One pass over the glyphs: the shadow, the outline or the letters themselves.
struct Label::Layer {
    Vector2 offset{0};
    float outline = 0;
    /// None for the letters, which have their own.
    std::optional<Color> color{};
};

ENGINE_DESCRIBE(Label, type) {
    type.Property("text", &Label::Text, &Label::SetText)
        .Field("font", &Label::_font)
        .Field("size", &Label::_size)
        .Field("align", &Label::_alignment)
        .Field("wrap", &Label::_wraps)
        .Field("shrink", &Label::_shrinks)
        .Field("rich", &Label::_isRich)
        .Field("upperCase", &Label::_isUpperCase)
        .Field("letterSpacing", &Label::_letterSpacing)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Field("outline", &Label::_outline)
        .Field("outlineColor", &Label::_outlineColor)
        .Field("shadow", &Label::_shadow)
        .Field("shadowColor", &Label::_shadowColor)
        .Field("maxVisibleCharacters", &Label::_maxVisibleCharacters);
}

Label::Label() : Graphic(false) {}
// Defined here because the unique pointer needs the complete Cache to destroy it.
Label::~Label() = default;

void Label::SetText(const std::string& text) {
    if (text != _text) {
        _text = text;
        _cache.reset();
    }
}

int Label::CharacterCount() const {
    return Shaped().CharacterCount();
}

float Label::PreferredWidth() const {
    // This call comes first because it may create or replace the cache that the next line uses.
    const ShapedText& shaped = Shaped();
    return _cache->unlimited.For(shaped, {Vector2(0), _size, _lineSpacing}).size.x;
}

float Label::PreferredHeight() const {
    const ShapedText& shaped = Shaped();
    TextBox box = CurrentBox();
    // The width stays, so that wrapped lines count, but the answer no longer depends on the
    // rectangle's present height.
    box.size.y = 0;
    return _cache->unlimitedHeight.For(shaped, box).size.y;
}

float Label::ShownFontSize() const {
    return Layout().fontSize;
}

bool Label::Overflows() const {
    return Layout().overflows;
}

std::string Label::MissingGlyphs() const {
    std::string missing = Strings::FromUtf32(Shaped().MissingCharacters());
    for (const TextGlyph& glyph : Shaped().Glyphs()) {
        if (!glyph.sprite.empty() && !InlineSprite(glyph.sprite)) {
            missing += fmt::format("<{}>", glyph.sprite);
        }
    }
    return missing;
}

const ShapedText& Label::Shaped() const {
    const TextStyle style{_font, _isRich, _isUpperCase, _letterSpacing};
    // The style is compared on every request, so setters of the font or of rich text need not
    // touch the cache. The text is no part of the style, which is why SetText resets it.
    // References to the old glyphs and layouts end here.
    if (!_cache || _cache->shaped.Style() != style) {
        _cache = std::make_unique<Cache>(Cache{ShapedText(_text, style)});
    }
    return _cache->shaped;
}

TextBox Label::CurrentBox() const {
    return {GetRect().Size(), _size, _lineSpacing, _wraps, _shrinks};
}

const TextLayout& Label::Layout() const {
    const ShapedText& shaped = Shaped();
    return _cache->shown.For(shaped, CurrentBox());
}

void Label::Paint(Painter& painter) const {
    // A size of 0 must not get past this, as the shrinkage divides by it.
    if (_text.empty() || _size <= 0) {
        return;
    }
    // Offsets and outlines shrink with the letters: a size of 48 shown at 24 halves a shadow
    // offset of 4 to 2.
    const float shrinkage = Layout().fontSize / _size;
    if (_shadow != Vector2(0)) {
        // The shadow is as wide as the outlined letters, so it gets the outline too.
        PaintLayer(painter, {_shadow * shrinkage, _outline * shrinkage, _shadowColor});
    }
    if (_outline > 0) {
        PaintLayer(painter, {Vector2(0), _outline * shrinkage, _outlineColor});
    }
    PaintLayer(painter, {});
}

void Label::PaintLayer(Painter& painter, const Layer& layer) const {
    const TextLayout& layout = Layout();
    const std::vector<TextGlyph>& glyphs = Shaped().Glyphs();
    const Rect& rect = GetRect().LocalRect();
    const Vector2 alignment = _alignment.Middle();
    const float size = layout.fontSize;

    // The pen's height for the first line, where layout.baseline is measured down from the text's
    // top. A text 40 high with a baseline of 30, in the middle of a rectangle from 0 to 100, has
    // its top at 70 and its first baseline at 40.
    float baseline = rect.y + (rect.height - layout.size.y) * alignment.y + layout.size.y - layout.baseline;
    for (const TextLayout::Line& line : layout.lines) {
        Vector2 pen = Vector2(rect.x + (rect.width - line.width) * alignment.x, baseline) + layer.offset;
        // This moves on before the test below, so that a line out of sight still takes up its
        // height.
        baseline -= layout.lineHeight;
        // One font size is added all round, for glyphs that reach beyond the line's width or
        // baseline.
        if (!painter.Sees(Rect::FromMinMax(pen - size, pen + Vector2(line.width, 0) + size))) {
            continue;
        }
        // Counting stops the drawing but not the layout, so letters keep their places as more are
        // revealed. A limit of 5 shows characters 0 to 4.
        for (int i = line.begin; i < line.end && glyphs[i].character < _maxVisibleCharacters; ++i) {
            PaintGlyph(painter, glyphs[i], pen, layer);
            pen.x += glyphs[i].advance * size;
        }
    }
}

void Label::PaintGlyph(Painter& painter, const TextGlyph& glyph, Vector2 pen, const Layer& layer) const {
    // PaintLayer has just brought this layout up to date, so the box is not compared again for
    // each glyph.
    const TextLayout& layout = _cache->shown.Latest();
    const float size = layout.fontSize;
    if (glyph.font != nullptr && !glyph.isSpace) {
        // The layer's colour wins, then the one from the markup, then the label's own.
        const Color color = layer.color.value_or(glyph.color.value_or(OpaqueColor()));
        painter.Glyph(*glyph.font, glyph.id, pen + glyph.offset * size, size, layer.outline, color);
        return;
    }
    // Sprites appear only in the pass for the letters, the one without a colour, so they get no
    // shadow or outline.
    const Ref<Sprite> sprite = !layer.color && !glyph.sprite.empty() ? InlineSprite(glyph.sprite) : Ref<Sprite>();
    if (sprite) {
        const float scale = size * ShapedText::SPRITE_SIZE / std::max(sprite->Size().x, sprite->Size().y);
        // Half the advance along, and half a font size below the top of the line: with a baseline
        // of 30 and a size of 24, that is 18 above the baseline.
        const Vector2 centre = pen + Vector2(glyph.advance * size / 2, layout.baseline - size / 2);
        const Vector2 half = sprite->Size() * scale / 2.0f;
        const Rect area = Rect::FromMinMax(centre - half, centre + half);
        painter.Box(area, area, painter.SpritePatch(*sprite, scale), Colors::WHITE);
    }
}

} // namespace engine
