#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

/// What an Ogg Vorbis file's first and last pages say of its sound, read without setting up a decoder: opening
/// every clip with the decoder only to learn its length took a noticeable part of the start-up.
struct OggVorbisHeader {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;

    /// Empty unless the file begins with a whole Vorbis identification page and ends with a whole last page of the same
    /// stream, both with their checksums right; the caller then asks the decoder, which says what is wrong.
    static std::optional<OggVorbisHeader> Read(const std::filesystem::path& file);
};

} // namespace engine
