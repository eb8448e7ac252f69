#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string_view>

namespace engine {

/// Reads a PNG or JPEG a few rows at a time, from the top, as RGBA with straight alpha, so that a large picture need
/// never lie in memory whole while it goes to the graphics card. The bytes must outlive it.
class PictureStrips {
public:
    /// None when the bytes are neither, or a kind that cannot be read row by row: an interlaced PNG, or a JPEG in the
    /// colours of print.
    static std::unique_ptr<PictureStrips> Open(std::string_view bytes);

    PictureStrips(const PictureStrips&) = delete;
    virtual ~PictureStrips() = default;

    Vector2Int Size() const { return _size; }
    int RowsLeft() const { return _size.y - _rowsRead; }
    /// The next rows from the top, at most `count`, as a bitmap of that many rows (so, like any bitmap, with the
    /// lowest of them first). Throws `ContentError` when the file is damaged.
    Bitmap Next(int count);

protected:
    PictureStrips() = default;

    /// Fills one row of four bytes a pixel. False when the file is damaged.
    virtual bool ReadRow(std::uint8_t* row) = 0;

    Vector2Int _size{0};

private:
    int _rowsRead = 0;
};

} // namespace engine
