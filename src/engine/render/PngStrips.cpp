/*
 * Decodes a PNG held in memory one row at a time. `Open` checks the signature, creates libpng's
 * two structures, points libpng at `Feed` and has `ReadHead` set up the conversion to RGBA. Each
 * `ReadRow` then makes libpng call `Feed` for as many bytes as it needs. Faults, including those
 * raised in `Feed`, jump back into the helper that is running, which returns false.
 */
#include "engine/render/PngStrips.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t SIGNATURE_BYTES = 8;
constexpr int BITS = 8;

/// libpng reports a fault by jumping back to the last `setjmp`, so every call that may fail runs in a frame of its
/// own that holds nothing to destroy.
bool ReadHead(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    // Interlaced rows are spread over several passes, so no row would be complete until the last
    // pass.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        return false;
    }
    // Whatever its kind, every pixel becomes four channels of eight bits.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha only where the picture has none of its own.
    png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
    // Must follow the conversions above, as the channels and depth checked next are those after
    // them.
    png_read_update_info(png, info);
    return png_get_channels(png, info) == Bitmap::CHANNELS && png_get_bit_depth(png, info) == BITS;
}

bool ReadOneRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_row(png, row, nullptr);
    return true;
}

// Keeps libpng from printing its warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

} // namespace

std::unique_ptr<PngStrips> PngStrips::Open(std::string_view bytes) {
    if (bytes.size() < SIGNATURE_BYTES ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, SIGNATURE_BYTES) != 0) {
        return nullptr;
    }
    std::unique_ptr<PngStrips> strips(new PngStrips);
    strips->_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, &IgnoreWarning);
    strips->_info = strips->_png != nullptr ? png_create_info_struct(strips->_png) : nullptr;
    if (strips->_info == nullptr) {
        // The destructor copes with whichever structures are still null.
        return nullptr;
    }
    strips->_source = {bytes, 0};
    // libpng keeps this pointer, so the source must be a member that stays put for as long as rows
    // are read.
    png_set_read_fn(strips->_png, &strips->_source, &PngStrips::Feed);
    if (!ReadHead(strips->_png, strips->_info)) {
        return nullptr;
    }
    strips->_size = {static_cast<int>(png_get_image_width(strips->_png, strips->_info)),
                     static_cast<int>(png_get_image_height(strips->_png, strips->_info))};
    return strips;
}

void PngStrips::Feed(png_structp png, png_bytep into, png_size_t count) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // Compares with what is left rather than adding to `position`, which could overflow.
    // `png_error` does not return, so the copy below stays within the bytes.
    if (source.bytes.size() - source.position < count) {
        png_error(png, "the picture is cut short");
    }
    std::memcpy(into, source.bytes.data() + source.position, count);
    source.position += count;
}

PngStrips::~PngStrips() {
    png_destroy_read_struct(&_png, &_info, nullptr);
}

bool PngStrips::ReadRow(std::uint8_t* row) {
    return ReadOneRow(_png, row);
}

} // namespace engine
