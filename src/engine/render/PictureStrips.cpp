/*
 * Picks the decoder by trying PNG and then JPEG, and gathers its rows into bitmaps.
 */
#include "engine/render/PictureStrips.h"

#include "engine/reflect/Reader.h"
#include "engine/render/JpegStrips.h"
#include "engine/render/PngStrips.h"

namespace engine {

std::unique_ptr<PictureStrips> PictureStrips::Open(std::string_view bytes) {
    if (std::unique_ptr<PictureStrips> png = PngStrips::Open(bytes)) {
        return png;
    }
    return JpegStrips::Open(bytes);
}

Bitmap PictureStrips::Next(int count) {
    Bitmap strip = Bitmap::Blank({_size.x, std::clamp(count, 0, RowsLeft())});
    const std::size_t rowBytes = static_cast<std::size_t>(_size.x) * Bitmap::CHANNELS;
    // Rows arrive from the top but a bitmap begins with its lowest, so in a strip of 4 the first
    // row read lands at y = 3.
    for (int y = strip.size.y - 1; y >= 0; --y) {
        if (!ReadRow(strip.bytes.data() + y * rowBytes)) {
            throw ContentError("the picture cannot be read: it is damaged");
        }
        ++_rowsRead;
    }
    return strip;
}

} // namespace engine
