#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string_view>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Reads a PNG a few rows at a time, from the top, as RGBA with straight alpha, so that a large picture need never lie
/// in memory whole while it goes to the graphics card. The bytes must outlive it.
class PngStrips {
public:
    /// None when the bytes are no PNG, or one stored interlaced, which cannot be read row by row.
    static std::unique_ptr<PngStrips> Open(std::string_view bytes);

    PngStrips(const PngStrips&) = delete;
    ~PngStrips();

    Vector2Int Size() const { return _size; }
    int RowsLeft() const { return _size.y - _rowsRead; }
    /// The next rows from the top, at most `count`, as a bitmap of that many rows (so, like any bitmap, with the
    /// lowest of them first). Throws `ContentError` when the file is damaged.
    Bitmap Next(int count);

private:
    struct Source {
        std::string_view bytes;
        std::size_t position = 0;
    };

    PngStrips() = default;
    /// For libpng, which asks for the file's bytes in pieces.
    static void Feed(png_struct_def* png, unsigned char* into, std::size_t count);

    Source _source;
    png_struct_def* _png = nullptr;
    png_info_def* _info = nullptr;
    Vector2Int _size{0};
    int _rowsRead = 0;
};

} // namespace engine
