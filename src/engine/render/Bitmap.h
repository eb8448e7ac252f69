#pragma once

#include "engine/math/Color.h"

#include <filesystem>
#include <memory>
#include <optional>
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
    /// How many bytes of a PNG hold its size: the signature and the first chunk.
    static constexpr std::size_t PNG_HEAD_SIZE = 33;
    /// The size in the first `PNG_HEAD_SIZE` bytes of a PNG; empty when they do not begin one that says it.
    static std::optional<Vector2Int> PngSize(std::string_view head);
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
