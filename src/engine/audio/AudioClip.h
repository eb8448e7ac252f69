#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>

namespace engine {

class AudioStream;

/// A sound from `content/sounds/`, mono or stereo. A short one is decoded whole when it is first heard; a long one,
/// such as music, is streamed: decoded a little at a time as it plays, so that it never lies in memory whole.
class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, Asset)

public:
    static std::unique_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return _length; }

    bool IsStreamed() const;
    /// The OpenAL buffer of a clip that is not streamed, which needs an open device. 0 for one that turned out to be
    /// faulty.
    unsigned Buffer();
    /// A new stream of a streamed clip, which needs an open device. Null for one that turned out to be faulty.
    std::unique_ptr<AudioStream> OpenStream();

private:
    void Upload(const std::vector<std::int16_t>& samples);

    std::filesystem::path _file;
    float _length = 0;
    int _channels = 0;
    int _sampleRate = 0;
    bool _wasRequested = false;
    bool _isFaulty = false;
    unsigned _buffer = 0;
};

} // namespace engine
