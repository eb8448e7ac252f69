#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// A glyph as shaping has placed it. Distances are shares of the font size.
struct FontGlyph {
    unsigned id = 0;
    /// The index of its first character.
    int character = 0;
    float advance = 0;
    Vector2 offset{0};
};

/// How a glyph is to be drawn, in pixels.
struct GlyphRequest {
    unsigned id = 0;
    float size = 0;
    /// How much fatter it is on every side.
    float outline = 0;
    /// A shift to the right by less than a pixel.
    float phase = 0;
};

/// A white glyph, and where its bottom left corner lies from the pen.
struct GlyphPicture {
    Bitmap bitmap;
    Vector2Int offset{0};
};

/// The font files of the game's faces and of the stand-in for the characters that they lack.
struct FontFiles {
    std::string heading;
    std::string body;
    std::string bold;
    std::string fallback;

    /// Those that the build found.
    static FontFiles Installed();
};

/// One font file, opened on first use and kept for the whole process. A face whose file cannot be read is drawn
/// with another, after one error line; only when no file can be read does `Get` throw `ContentError`.
class Font {
public:
    /// In place of the installed files, before the first use of any font.
    static void UseFiles(FontFiles files);
    static const Font& Get(eFont font);
    /// That font if it has the character, else the first fallback that does, else that font all the same.
    static const Font& For(eFont font, char32_t character);

    Font(const Font&) = delete;

    bool Has(char32_t character) const;
    /// As a share of the font size.
    float CapitalHeight() const;
    std::vector<FontGlyph> Shape(std::u32string_view characters) const;
    GlyphPicture Draw(const GlyphRequest& request) const;

private:
    /// `addedWeight` emboldens every glyph by that share of the font size, and widens its advance to match.
    explicit Font(const char* file, float addedWeight = 0);

    /// The stand-in for the characters that the game's faces lack, drawn heavier for a heavy face. Without its file,
    /// the face itself.
    static const Font& Fallback(eFont font);
    static FontFiles& Files();
    static constexpr int FACE_COUNT = 3;
    /// Throws `ContentError` when no file can be read.
    static std::array<const Font*, FACE_COUNT> OpenFaces();

    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    float _unitsPerEm = 1;
    float _addedWeight = 0;
};

} // namespace engine
