/*
 * Turns encoded pictures into plain RGBA pixels and back, through SDL surfaces. PNG, JPG and SVG
 * input meet in one function, which converts the surface to RGBA, flips it and copies it into a
 * blank bitmap; saving runs the other way. SDL keeps the top row first and a bitmap the bottom row
 * first, so each copy between them goes row by row. The two size queries ask stb_image and decode
 * no pixels.
 */
#include "engine/render/Bitmap.h"

#include "engine/reflect/Reader.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb/stb_image.h>

#include <cstring>

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Stream OpenStream(std::string_view bytes) {
    // The stream reads straight from `bytes` without a copy, so they must outlive it. SDL gives
    // null for a size of zero, which the check below reports.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!stream) {
        throw ContentError("the picture is empty");
    }
    return stream;
}

// The byte at which row `y` begins. With a width of 3, row 2 begins at 2 * 3 * 4 = 24.
// `RowStart(bitmap, 1)` therefore also serves as the length of one row, and `RowStart(bitmap,
// size.y)` as that of the whole picture.
std::size_t RowStart(const Bitmap& bitmap, int y) {
    return static_cast<std::size_t>(y) * bitmap.size.x * Bitmap::CHANNELS;
}

// Counts rows from the bottom of a surface: with a height of 4, row 0 is SDL's row 3. It steps by
// `pitch`, since SDL may pad its rows beyond the width.
std::uint8_t* RowFromBottom(SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

/// Takes over what one of SDL's loaders returned.
Bitmap FromLoaded(SDL_Surface* result) {
    Bitmap::Surface loaded(result, &SDL_FreeSurface);
    const Bitmap::Surface rgba(loaded ? SDL_ConvertSurfaceFormat(result, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                               &SDL_FreeSurface);
    // A large picture would otherwise be held three times over.
    loaded.reset();
    // This one check covers both a failed load and a failed conversion, as a null `result` leaves
    // `rgba` null too.
    if (!rgba) {
        throw ContentError(fmt::format("the picture cannot be read: {}", SDL_GetError()));
    }
    Bitmap bitmap = Bitmap::Blank({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.bytes.data() + RowStart(bitmap, y), RowFromBottom(*rgba, y), RowStart(bitmap, 1));
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::Blank(Vector2Int size) {
    Bitmap bitmap;
    // A negative side becomes 0, since it would otherwise turn into a huge unsigned byte count.
    bitmap.size = glm::max(size, Vector2Int(0));
    bitmap.bytes.resize(RowStart(bitmap, bitmap.size.y));
    return bitmap;
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream = OpenStream(bytes);
    if (IMG_isPNG(stream.get()) == 0 && IMG_isJPG(stream.get()) == 0) {
        throw ContentError("the picture is neither PNG nor JPG");
    }
    // The 0 tells SDL_image not to close the stream. `stream` closes it, and a second close would
    // free it twice.
    return FromLoaded(IMG_Load_RW(stream.get(), 0));
}

Vector2Int Bitmap::EncodedSize(std::string_view bytes) {
    Vector2Int size;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (stbi_info_from_memory(data, static_cast<int>(bytes.size()), &size.x, &size.y, nullptr) == 0) {
        throw ContentError(std::string("the picture cannot be read: ") + stbi_failure_reason());
    }
    return size;
}

std::optional<Vector2Int> Bitmap::PngSize(std::string_view head) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    Vector2Int size;
    const auto* data = reinterpret_cast<const stbi_uc*>(head.data());
    // The signature is checked first because stb_image also recognises other formats, whose sizes
    // must not pass for a PNG's.
    if (!head.starts_with(SIGNATURE) ||
        stbi_info_from_memory(data, static_cast<int>(head.size()), &size.x, &size.y, nullptr) == 0) {
        return std::nullopt;
    }
    return size;
}

Bitmap Bitmap::DrawSvg(std::string_view text, Vector2Int size) {
    // The temporary stream lives until the end of the full expression, so it is still open while
    // the SVG is read.
    return FromLoaded(IMG_LoadSizedSVG_RW(OpenStream(text).get(), size.x, size.y));
}

Color Bitmap::At(int x, int y) const {
    const std::size_t start = RowStart(*this, y) + static_cast<std::size_t>(x) * CHANNELS;
    return Color::FromBytes(bytes.at(start), bytes.at(start + 1), bytes.at(start + 2), bytes.at(start + 3));
}

Bitmap::Surface Bitmap::ToSurface() const {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    // A null surface skips the loop and is returned as it is, for the caller to check.
    for (int y = 0; surface && y < size.y; ++y) {
        std::memcpy(RowFromBottom(*surface, y), bytes.data() + RowStart(*this, y), RowStart(*this, 1));
    }
    return surface;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = ToSurface();
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
