#pragma once

#include "engine/render/PictureStrips.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// A PNG read row by row through libpng.
class PngStrips final : public PictureStrips {
public:
    /// None when the bytes are no PNG, or one stored interlaced.
    static std::unique_ptr<PngStrips> Open(std::string_view bytes);

    ~PngStrips() override;

private:
    struct Source {
        std::string_view bytes;
        std::size_t position = 0;
    };

    PngStrips() = default;
    /// For libpng, which asks for the file's bytes in pieces.
    static void Feed(png_struct_def* png, unsigned char* into, std::size_t count);
    bool ReadRow(std::uint8_t* row) override;

    Source _source;
    png_struct_def* _png = nullptr;
    png_info_def* _info = nullptr;
};

} // namespace engine
