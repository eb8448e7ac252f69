/*
 * Loads pictures and puts them on the graphics card when Bind first needs them. A file path or an
 * SVG text is kept as the source, so that the pixels can be dropped and made again; pixels made in
 * code have no other source and stay. An upload goes through MakeStorage, one or more copies into
 * level 0, and FinishUpload, in that order, on the texture bound to the active unit. Two shared
 * lists name the textures that are uploaded and those decoded from files, and ReleaseAllBut works
 * through both.
 */
#include "engine/render/Texture.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/PictureStrips.h"
#include "engine/resources/ContentFolder.h"

#include <GLES3/gl3.h>
#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <sstream>

namespace engine {
namespace {

constexpr float LARGEST_SVG_SIDE = 65536;
constexpr float LARGEST_DRAWN_SIDE = 4096;
/// An SVG that has to be drawn again grows at least this much, so that a growing sprite is not drawn every frame.
constexpr float SVG_GROWTH = 1.25f;
constexpr float SCALE_TOLERANCE = 1.02f;

void Premultiply(Bitmap& bitmap) {
    constexpr int FULL = 255;
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += Bitmap::CHANNELS) {
        std::uint8_t* pixel = &bitmap.bytes[i];
        for (int channel = 0; channel < 3; ++channel) {
            // Half of 255 is added to round to the nearest: 201 at alpha 128 gives 101, where
            // plain division gives 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + FULL / 2) / FULL);
        }
    }
}

void ApplyWrap(Texture::eWrap wrap) {
    const GLint mode = wrap == Texture::eWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

Texture::Border ReadBorder(const pugi::xml_attribute& attribute) {
    Texture::Border border;
    std::istringstream numbers(attribute.value());
    // A missing attribute leaves a border of zeros, but one that is present must hold all four
    // numbers.
    if (attribute && !(numbers >> border.left >> border.top >> border.right >> border.bottom)) {
        throw ContentError("data-border needs four numbers");
    }
    return border;
}

/// Down to a level of one pixel.
GLsizei MipmapLevels(Vector2Int size) {
    // A size of 256 by 100 gives 9 levels, from 256 down to 1.
    return static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max({size.x, size.y, 1}))));
}

/// The textures on the graphics card.
struct UploadedTextures {
    std::vector<const Texture*> textures;
};

std::vector<const Texture*>& Uploaded() {
    return Lasting<UploadedTextures>().textures;
}

/// The pictures whose pixels have been decoded from their files and are kept in main memory.
struct DecodedTextures {
    std::vector<const Texture*> textures;
};

std::vector<const Texture*>& Decoded() {
    return Lasting<DecodedTextures>().textures;
}

bool IsSvgSide(float length) {
    // A missing attribute reads as 0 and fails here, as does NaN.
    return length >= 1 && length <= LARGEST_SVG_SIDE;
}

} // namespace

ENGINE_DESCRIBE(Texture, type) {
    type.LoadedFrom("pictures", {".svg", ".png", ".jpg"});
}

Texture::Texture(Bitmap pixels) : _size(pixels.size), _pixels(std::move(pixels)) {}

Texture::~Texture() {
    std::erase(Uploaded(), this);
    std::erase(Decoded(), this);
}

std::unique_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    // A PNG says its size in its first chunk, so the start-up need not read the whole of each one; the rest waits for
    // the upload. A head that does not say it leaves the whole file to tell what is wrong.
    if (file.extension() == ".png") {
        if (const std::optional<Vector2Int> size =
                Bitmap::PngSize(ContentFolder::ReadStart(file, Bitmap::PNG_HEAD_SIZE))) {
            auto texture = std::make_unique<Texture>();
            texture->_size = *size;
            texture->_file = file;
            return texture;
        }
    }
    std::string bytes = ContentFolder::ReadBytes(file);
    if (file.extension() == ".svg") {
        return FromSvg(std::move(bytes));
    }
    auto texture = std::make_unique<Texture>();
    texture->_size = Bitmap::EncodedSize(bytes);
    texture->_file = file;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    // Pixels made in code have no file, so they never enter the list that ReleaseAllBut empties.
    // An SVG has none either and returns an empty bitmap.
    if (_pixels.bytes.empty() && !_file.empty()) {
        _pixels = Decode();
        Decoded().push_back(this);
    }
    return _pixels;
}

Bitmap Texture::Decode() const {
    try {
        return Bitmap::Decode(ContentFolder::ReadBytes(_file));
    } catch (const ContentError& error) {
        Log::Error("{}: {}", Name(), error.what());
        return Bitmap::Blank({1, 1});
    }
}

std::unique_ptr<Texture> Texture::FromSvg(std::string text) {
    pugi::xml_document document;
    // pugixml parses a copy here, so the text is still whole when it is moved into the texture.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw ContentError(std::string("the SVG cannot be read: ") + result.description());
    }
    const pugi::xml_node root = document.child("svg");
    const Vector2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
    if (!IsSvgSide(size.x) || !IsSvgSide(size.y)) {
        throw ContentError("the SVG needs a width and a height");
    }
    auto texture = std::make_unique<Texture>();
    texture->_size = glm::round(size);
    texture->_border = ReadBorder(root.attribute("data-border"));
    texture->_svg = std::move(text);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(Vector2Int size, std::span<const Color> pixels) {
    Bitmap bitmap = Bitmap::Blank(size);
    // Surplus colours are ignored, and pixels without a colour stay as Blank made them.
    const std::size_t count = std::min(pixels.size(), bitmap.bytes.size() / Bitmap::CHANNELS);
    for (std::size_t i = 0; i < count; ++i) {
        std::ranges::copy(pixels[i].ToBytes(), &bitmap.bytes[i * Bitmap::CHANNELS]);
    }
    return std::make_unique<Texture>(std::move(bitmap));
}

std::unique_ptr<Texture> Texture::FromColor(Color color) {
    return FromPixels({1, 1}, {&color, 1});
}

std::unique_ptr<Texture> Texture::FromEncoded(std::string_view bytes) {
    try {
        return std::make_unique<Texture>(Bitmap::Decode(bytes));
    } catch (const ContentError&) {
        return nullptr;
    }
}

const Texture& Texture::White() {
    // Never freed, so its destructor does not run at exit.
    static const Texture* const white = FromColor(Colors::WHITE).release();
    return *white;
}

void Texture::ReleaseAllBut(std::span<const Texture* const> kept) {
    // `kept` guards only the uploads; decoded pixels are dropped for every listed texture, so a
    // reference from Pixels then shows an empty bitmap.
    for (const Texture* texture : std::exchange(Decoded(), {})) {
        texture->_pixels = {};
    }
    std::erase_if(Uploaded(), [&](const Texture* texture) {
        const bool canBeRemade = !texture->_file.empty() || !texture->_svg.empty();
        if (!canBeRemade || std::ranges::find(kept, texture) != kept.end()) {
            return false;
        }
        texture->_uploaded = GlObject();
        // UploadSvg compares with this scale, and the old value would make it skip the redraw.
        texture->_uploadedScale = 0;
        return true;
    });
}

void Texture::Bind(int unit, float pixelsPerUnit, eWrap wrap) const {
    // The unit comes first, because an upload binds its texture to the active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_svg.empty()) {
        UploadSvg(pixelsPerUnit);
    } else if (!_uploaded) {
        if (_file.empty()) {
            // Upload works on a copy, so `_pixels` keeps its colours unmultiplied by alpha.
            Upload(_pixels);
        } else {
            UploadFile();
        }
    }
    glBindTexture(GL_TEXTURE_2D, _uploaded.Id());
    if (wrap != _wrap) {
        _wrap = wrap;
        ApplyWrap(wrap);
    }
}

void Texture::UploadSvg(float pixelsPerUnit) const {
    const auto longestSide = static_cast<float>(std::max(_size.x, _size.y));
    const float largestScale = LARGEST_DRAWN_SIDE / longestSide;
    // The longest side gets between 1 and 4096 pixels.
    const float wanted = std::min(largestScale, std::max(1 / longestSide, pixelsPerUnit));
    if (wanted <= _uploadedScale * SCALE_TOLERANCE) {
        return;
    }
    // A side of 100 units first asked for at 2 is drawn 200 pixels long. Asked for at 2.03 it
    // stays, as up to 2.04 is tolerated; at 2.1 the scale grows to 2.5 and the side to 250. A
    // smaller request keeps the larger drawing.
    _uploadedScale = std::min(largestScale, std::max(wanted, _uploadedScale * SVG_GROWTH));
    Upload(Bitmap::DrawSvg(_svg, glm::ceil(Vector2(_size) * _uploadedScale)));
}

void Texture::UploadFile() const {
    try {
        const std::string bytes = ContentFolder::ReadBytes(_file);
        if (const std::unique_ptr<PictureStrips> strips = PictureStrips::Open(bytes)) {
            UploadStrips(*strips);
        } else {
            Upload(Bitmap::Decode(bytes));
        }
    } catch (const ContentError& error) {
        Log::Error("{}: {}", Name(), error.what());
        // This counts as uploaded, so the file is not tried again at each Bind, only after a
        // release.
        Upload(Bitmap::Blank({1, 1}));
    }
}

void Texture::UploadStrips(PictureStrips& strips) const {
    // Small enough to stay in the processor's cache, and large enough that the calls cost nothing.
    constexpr int STRIP_ROWS = 64;
    const Vector2Int size = strips.Size();
    MakeStorage(size);
    while (strips.RowsLeft() > 0) {
        // Taken before Next, which lowers RowsLeft.
        const int top = size.y - strips.RowsLeft();
        Bitmap strip = strips.Next(STRIP_ROWS);
        Premultiply(strip);
        // Strips come from the top, while row 0 of the texture is at the bottom: of 100 rows, a
        // first strip of 64 goes to row 36 and the other 36 rows to row 0.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, size.y - top - strip.size.y, size.x, strip.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, strip.bytes.data());
    }
    FinishUpload();
}

void Texture::Upload(Bitmap pixels) const {
    Premultiply(pixels);
    MakeStorage(pixels.size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
    pixels = {};
    FinishUpload();
}

void Texture::MakeStorage(Vector2Int size) const {
    if (!_uploaded) {
        Uploaded().push_back(this);
    }
    // Storage from glTexStorage2D cannot change its size, so each upload gets a new texture
    // object.
    _uploaded = GlObject(GlObject::eKind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, _uploaded.Id());
    // Storage for all levels at once: a driver given the first level alone makes it again, with room for the rest,
    // when the mipmaps are made, and for a while holds both.
    glTexStorage2D(GL_TEXTURE_2D, MipmapLevels(size), GL_RGBA8, size.x, size.y);
}

void Texture::FinishUpload() const {
    // The smaller levels are computed from the first, so all its rows must be in by now.
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost of every read in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // A new texture object starts out repeating, and Bind sets the wrap only when it differs from
    // `_wrap`.
    ApplyWrap(_wrap);
}

} // namespace engine
