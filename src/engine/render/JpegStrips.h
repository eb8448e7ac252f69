#pragma once

#include "engine/render/PictureStrips.h"

namespace engine {

/// A JPEG read row by row through libjpeg, in the same colours as a whole decode.
class JpegStrips final : public PictureStrips {
public:
    /// None when the bytes are no JPEG, or one in the colours of print.
    static std::unique_ptr<JpegStrips> Open(std::string_view bytes);

    ~JpegStrips() override;

private:
    struct Reading;

    JpegStrips();
    bool ReadRow(std::uint8_t* row) override;

    std::unique_ptr<Reading> _reading;
};

} // namespace engine
