#pragma once

#include "engine/math/Color.h"

#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Pixels in memory: four bytes each (RGBA, straight alpha), row by row from the bottom.
struct Bitmap {
    static constexpr int CHANNELS = 4;
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    /// Transparent black.
    static Bitmap Blank(Vector2Int size);
    /// Reads PNG or JPG. Throws `ContentError`.
    static Bitmap Decode(std::string_view bytes);
    /// Reads only the head of a PNG or JPG. Throws `ContentError`.
    static Vector2Int EncodedSize(std::string_view bytes);
    /// Draws an SVG text as large as fits into `size`. Throws `ContentError`.
    static Bitmap DrawSvg(std::string_view text, Vector2Int size);

    Color At(int x, int y) const;
    /// A copy for SDL, top row first; null when it cannot be made.
    Surface ToSurface() const;
    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    Vector2Int size;
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
