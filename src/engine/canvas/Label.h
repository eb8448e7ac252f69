#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/ILayoutContent.h"
#include "engine/text/TextStyle.h"

#include <limits>

namespace engine {

class ShapedText;
struct TextBox;
struct TextGlyph;
struct TextLayout;

/// Shows UTF-8 text, which shrinks when it would not fit. Rich text knows `<sprite name=Coin>` (from "Icons/"),
/// `<#RRGGBB>`, `<color=#RRGGBB>`, `</color>`, `<b>` and `<br>`. All queries work on an inactive label too.
class Label : public Graphic, public ILayoutContent {
    ENGINE_TYPE(Label, Graphic)

public:
    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    eFont GetFont() const { return _font; }
    void SetFont(eFont font) { _font = font; }
    /// In canvas units, before any shrinking.
    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    /// Where the text lies in the rectangle: (0, 0) is the bottom left and (1, 1) the top right.
    void SetAlignment(Vector2 alignment) { _alignment = {alignment, alignment}; }
    void SetWrapping(bool wraps) { _wraps = wraps; }
    void SetRich(bool isRich) { _isRich = isRich; }

    /// Without markup; an inline sprite counts as one.
    int CharacterCount() const;
    /// Hides the later characters, and leaves the others where they are.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    /// The font size after shrinking.
    float ShownFontSize() const;
    /// Whether the text is too large for the rectangle even so.
    bool Overflows() const;
    /// The characters that no font has, and the names of inline sprites that do not exist; empty when all is well.
    std::string MissingGlyphs() const;

    void Paint(Painter& painter) const override;

private:
    struct Cache;
    struct Layer;

    const ShapedText& Shaped() const;
    TextBox CurrentBox() const;
    const TextLayout& Layout() const;
    void PaintLayer(Painter& painter, const Layer& layer) const;
    void PaintGlyph(Painter& painter, const TextGlyph& glyph, Vector2 pen, const Layer& layer) const;

    std::string _text;
    eFont _font = eFont::BODY;
    float _size = 48;
    Anchors _alignment;
    bool _wraps = true;
    bool _shrinks = true;
    bool _isRich = true;
    bool _isUpperCase = false;
    float _letterSpacing = 0;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor = Color::FromBytes(14, 20, 38);
    Vector2 _shadow{0};
    Color _shadowColor{0, 0, 0, 0.5f};
    int _maxVisibleCharacters = ALL_CHARACTERS;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace engine
