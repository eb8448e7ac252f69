/*
 * Opens each font file twice, with FreeType to draw its glyphs and with HarfBuzz to shape text, so
 * that the glyph ids from `Shape` can be handed to `Draw`. `For` picks a font for one character:
 * it asks the faces that `Get` holds, then `Fallback`. Both keep their fonts in static locals
 * filled on first use, so `UseFiles` has to come before that. `Draw` sets the size on its font's
 * face and `Shape` reuses one buffer for all fonts, so neither may run on two threads at once.
 */
#include "engine/text/Font.h"

#include "BuildConfig.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reader.h"

#include <array>
#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include <memory>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

/// How much wider and taller the stand-in's glyphs are drawn for the heading and bold faces, as a share of the
/// font size. The Chinese, Japanese and Korean font has a single weight, which reads as thin beside those two.
constexpr float HEAVY_FALLBACK_WEIGHT = 0.045f;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // Half a pixel becomes 32, and 12.3 pixels become 787 (787.2 rounded).
    return std::lround(pixels * 64);
}

// Puts in the glyph's place its outer border, moved out by `pixels` on every side. The border is
// filled when rendered, so the result is a fatter solid glyph and no hollow ring.
void Fatten(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The `false` asks for the outside border; the `true` frees the old glyph and points `glyph`
    // at the new one, which is why it comes by reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// Turns FreeType's coverage into the last channel of a white bitmap. A glyph of 10 by 12 pixels
// whose top is 9 above the baseline gives a picture of 12 by 14, with a vertical offset of 9 - 12
// - 1 = -4.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    // A clear margin lets the edges fade out when the glyph is turned or scaled.
    constexpr int MARGIN = 1;
    const Vector2Int size(glyph.bitmap.width, glyph.bitmap.rows);
    GlyphPicture picture{Bitmap::Blank(size + 2 * MARGIN), Vector2Int(glyph.left, glyph.top - size.y) - MARGIN};
    for (int y = 0; y < size.y; ++y) {
        // FreeType's first row is the top one and the picture's is the bottom one, so `y` 0 reads
        // the last row. Rows lie `pitch` bytes apart, which can be more than the width.
        const std::uint8_t* coverage = glyph.bitmap.buffer + (size.y - 1 - y) * glyph.bitmap.pitch;
        auto target = picture.bitmap.bytes.begin() + ((y + MARGIN) * picture.bitmap.size.x + MARGIN) * Bitmap::CHANNELS;
        for (int x = 0; x < size.x; ++x) {
            // `fill_n` returns the place after the white channels, where the coverage goes; the
            // increment then moves on to the next pixel.
            target = std::fill_n(target, Bitmap::CHANNELS - 1, UINT8_MAX);
            *target++ = coverage[x];
        }
    }
    return picture;
}

} // namespace

// FreeType goes first, so an unreadable file throws before any HarfBuzz object exists.
Font::Font(const char* file, float addedWeight) : _addedWeight(addedWeight) {
    if (FT_New_Face(Library(), file, 0, &_face) != 0) {
        throw ContentError(fmt::format("{}: the font cannot be read", file));
    }
    hb_blob_t* bytes = hb_blob_create_from_file(file);
    hb_face_t* face = hb_face_create(bytes, 0);
    _shaper = hb_font_create(face);
    _unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The font holds a reference to the face, and the face one to the bytes, so only our own
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(bytes);
}

FontFiles FontFiles::Installed() {
    return {BuildConfig::HEADING_FONT, BuildConfig::BODY_FONT, BuildConfig::BOLD_FONT, BuildConfig::FALLBACK_FONT};
}

FontFiles& Font::Files() {
    static FontFiles files = FontFiles::Installed();
    return files;
}

// Changes only the names: fonts that `Get` or `Fallback` have already opened stay as they are.
void Font::UseFiles(FontFiles files) {
    Files() = std::move(files);
}

// If `OpenFaces` throws, the static stays unset and the next call tries again.
const Font& Font::Get(eFont font) {
    static const std::array<const Font*, FACE_COUNT> faces = OpenFaces();
    return *faces.at(static_cast<int>(font));
}

std::array<const Font*, Font::FACE_COUNT> Font::OpenFaces() {
    const FontFiles& files = Files();
    const std::array<const std::string*, FACE_COUNT> names{&files.heading, &files.body, &files.bold};
    std::array<const Font*, FACE_COUNT> opened{};
    std::array<std::string, FACE_COUNT> problems;
    for (int face = 0; face < FACE_COUNT; ++face) {
        try {
            // Kept until the process ends, as every font is.
            opened[face] = new Font(names[face]->c_str());
        } catch (const ContentError& error) {
            problems[face] = error.what();
        }
    }
    // The nearest weight first: bold for headings and body text, body text for bold.
    constexpr std::array<std::array<int, 2>, FACE_COUNT> STAND_INS{{{2, 1}, {2, 0}, {1, 0}}};
    std::array<const Font*, FACE_COUNT> faces = opened;
    for (int face = 0; face < FACE_COUNT; ++face) {
        if (opened[face] != nullptr) {
            continue;
        }
        const auto standIn = std::ranges::find_if(STAND_INS[face], [&](int other) { return opened[other] != nullptr; });
        std::string standInName = files.fallback;
        if (standIn != STAND_INS[face].end()) {
            faces[face] = opened[*standIn];
            standInName = *names[*standIn];
        } else {
            try {
                // Reached only when all three files failed, since each row of `STAND_INS` names
                // both other faces.
                faces[face] = new Font(files.fallback.c_str());
            } catch (const ContentError& error) {
                throw ContentError(fmt::format("No font can be read: {}; {}", problems[face], error.what()));
            }
        }
        Log::Error("[Font] {}, so {} stands in for it", problems[face], standInName);
    }
    return faces;
}

// The error is caught inside the initializer, so a missing file leaves two nulls, is logged once
// and is not tried again.
const Font& Font::Fallback(eFont font) {
    static const std::array<const Font*, 2> fallbacks = [] {
        try {
            // Leaked, as the faces are: drawing may go on until the process ends.
            return std::array<const Font*, 2>{new Font(Files().fallback.c_str()),
                                              new Font(Files().fallback.c_str(), HEAVY_FALLBACK_WEIGHT)};
        } catch (const ContentError& error) {
            Log::Error("[Font] {}, so characters that the game's faces lack are not drawn", error.what());
            return std::array<const Font*, 2>{};
        }
    }();
    const Font* fallback = fallbacks[font == eFont::BODY ? 0 : 1];
    return fallback != nullptr ? *fallback : Get(font);
}

// Body text that lacks a character takes it from the bold face before the fallback. `ShapedText`
// compares the addresses of the results to find runs of one font.
const Font& Font::For(eFont font, char32_t character) {
    for (const eFont candidate : {font, eFont::BOLD}) {
        if (Get(candidate).Has(character)) {
            return Get(candidate);
        }
    }
    const Font& fallback = Fallback(font);
    // A character that no font has is shaped with the face itself and comes out as glyph 0, which
    // `ShapedText::MissingCharacters` looks for.
    return fallback.Has(character) ? fallback : Get(font);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper, character, &glyph) != 0;
}

// Measures how far the top of an H lies above the baseline: 700 units of 1000 give 0.7.
float Font::CapitalHeight() const {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(_shaper, U'H', &glyph);
    hb_font_get_glyph_extents(_shaper, glyph, &extents);
    return static_cast<float>(extents.y_bearing) / _unitsPerEm;
}

std::vector<FontGlyph> Font::Shape(std::u32string_view characters) const {
    // Text is typed out and spaced character by character, which ligatures would spoil.
    constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    static hb_buffer_t* const buffer = hb_buffer_create();
    // After shaping, the buffer holds glyphs, so it must be emptied before it takes characters
    // again.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), 0, -1);
    // Set before the guess, which fills in only what is unset, here the script. Left to right
    // keeps the glyphs in the order of their characters.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<FontGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is the index of the glyph's first character within this call's text. An
        // advance of 600 units of 1000 gives 0.6, or 0.645 with an added weight of 0.045.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = static_cast<float>(places[i].x_advance) / _unitsPerEm + _addedWeight,
                          .offset = Vector2(places[i].x_offset, places[i].y_offset) / _unitsPerEm});
    }
    return glyphs;
}

// Gives an empty picture when any step up to the rendering fails.
GlyphPicture Font::Draw(const GlyphRequest& request) const {
    FT_Glyph glyph = nullptr;
    // With no resolution given, FreeType assumes 72 dpi, where a point is a pixel. Bitmaps are
    // refused because the steps below work on outlines.
    if (FT_Set_Char_Size(_face, 0, ToFixed(request.size), 0, 0) != 0 ||
        FT_Load_Glyph(_face, request.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        return {};
    }
    // Comes before the outline, so that the border encloses the heavier shape. At size 24 a weight
    // of 0.045 adds 1.08 pixels.
    if (_addedWeight > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, ToFixed(request.size * _addedWeight));
    }
    if (request.outline > 0) {
        Fatten(glyph, request.outline);
    }
    FT_Vector shift{ToFixed(request.phase), 0};
    GlyphPicture picture;
    // On success the bitmap glyph replaces the outline, which is freed; on failure the outline
    // stays. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace engine
