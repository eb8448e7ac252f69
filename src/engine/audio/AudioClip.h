#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <future>

namespace engine {

/// A sound from `content/sounds/`, mono or stereo. It is decoded when it is first heard.
class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, Asset)

public:
    static std::unique_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return _length; }

    /// The OpenAL buffer, which needs an open device. 0 while a long clip is still being decoded in the background,
    /// and for one that turned out to be faulty.
    unsigned Buffer();

private:
    void Upload(const std::vector<std::int16_t>& samples);

    std::filesystem::path _file;
    float _length = 0;
    int _channels = 0;
    int _sampleRate = 0;
    bool _wasRequested = false;
    std::future<std::vector<std::int16_t>> _decoding;
    unsigned _buffer = 0;
};

} // namespace engine
