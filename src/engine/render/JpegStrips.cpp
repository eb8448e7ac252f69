/*
 * Decodes a JPEG held in memory one row at a time. `Open` checks the first two bytes, wires
 * libjpeg's error handler to a jump buffer and starts the decode; after that each `ReadRow` pulls
 * one scanline. All of libjpeg's state sits in one heap object, because libjpeg keeps pointers
 * into it. A fault surfaces as false from the two helper functions.
 */
#include "engine/render/JpegStrips.h"

#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace engine {

/// libjpeg's state. Its faults jump back to `fault`, so every call that may fail runs in a frame of its own that holds
/// nothing to destroy.
struct JpegStrips::Reading {
    jpeg_decompress_struct decompress{};
    jpeg_error_mgr errors{};
    std::jmp_buf fault{};
    bool isCreated = false;
};

namespace {

// libjpeg requires that this handler never returns; its default one ends the program.
[[noreturn]] void JumpToFault(j_common_ptr common) {
    auto* reading = static_cast<std::jmp_buf*>(common->client_data);
    std::longjmp(*reading, 1);
}

void IgnoreMessage(j_common_ptr) {}

/// JCS_EXT_RGBA gives the colours of JCS_RGB, which the whole decode uses, with an opaque alpha beside them.
bool Start(jpeg_decompress_struct& decompress, std::jmp_buf& fault, std::string_view bytes) {
    // Set anew in each helper, since a jump buffer is dead once the function that filled it has
    // returned.
    if (setjmp(fault) != 0) {
        return false;
    }
    jpeg_mem_src(&decompress, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decompress, TRUE);
    // Four components mean CMYK or YCCK, which libjpeg does not convert to RGB.
    if (decompress.num_components == 4) {
        return false;
    }
    decompress.out_color_space = JCS_EXT_RGBA;
    decompress.quantize_colors = FALSE;
    jpeg_start_decompress(&decompress);
    return decompress.output_components == 4;
}

bool ReadScanline(jpeg_decompress_struct& decompress, std::jmp_buf& fault, std::uint8_t* row) {
    if (setjmp(fault) != 0) {
        return false;
    }
    JSAMPROW rows[] = {row};
    // After the last row libjpeg delivers 0 lines, which also comes out as false.
    return jpeg_read_scanlines(&decompress, rows, 1) == 1;
}

} // namespace

JpegStrips::JpegStrips() : _reading(std::make_unique<Reading>()) {}

std::unique_ptr<JpegStrips> JpegStrips::Open(std::string_view bytes) {
    constexpr unsigned char START_OF_IMAGE[] = {0xFF, 0xD8};
    if (bytes.size() < sizeof(START_OF_IMAGE) || static_cast<unsigned char>(bytes[0]) != START_OF_IMAGE[0] ||
        static_cast<unsigned char>(bytes[1]) != START_OF_IMAGE[1]) {
        return nullptr;
    }
    std::unique_ptr<JpegStrips> strips(new JpegStrips);
    Reading& reading = *strips->_reading;
    reading.decompress.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = &JumpToFault;
    reading.errors.output_message = &IgnoreMessage;
    reading.decompress.client_data = &reading.fault;
    jpeg_create_decompress(&reading.decompress);
    // From here the destructor has libjpeg memory to free, even when `Start` fails and `Open`
    // returns nothing.
    reading.isCreated = true;
    if (!Start(reading.decompress, reading.fault, bytes)) {
        return nullptr;
    }
    strips->_size = {static_cast<int>(reading.decompress.output_width),
                     static_cast<int>(reading.decompress.output_height)};
    return strips;
}

JpegStrips::~JpegStrips() {
    if (_reading->isCreated) {
        jpeg_destroy_decompress(&_reading->decompress);
    }
}

bool JpegStrips::ReadRow(std::uint8_t* row) {
    return ReadScanline(_reading->decompress, _reading->fault, row);
}

} // namespace engine
