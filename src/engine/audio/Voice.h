#pragma once

#include "engine/audio/AudioStream.h"

#include <memory>

namespace engine {

/// How a voice sounds, with everything about distance and mixing worked out.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool isLooping = false;
};

/// One OpenAL source, made when it first sounds. Only `Start` needs an open device.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    ~Voice();

    /// From `Start` to `Stop`.
    bool IsStarted() const { return _isStarted; }
    /// Plays a whole buffer.
    void Start(unsigned buffer, const VoiceSettings& settings);
    /// Plays a stream, which it keeps fed with each `Adjust`.
    void Start(std::unique_ptr<AudioStream> stream, const VoiceSettings& settings);
    void Adjust(const VoiceSettings& settings);
    void SetPaused(bool isPaused);
    void Stop();
    /// Of a stream, what is decoded ahead; nothing for a whole buffer.
    double StreamedSeconds() const { return _stream ? _stream->QueuedSeconds() : 0; }

private:
    void MakeSource();

    unsigned _source = 0;
    std::unique_ptr<AudioStream> _stream;
    bool _isStarted = false;
    bool _isPaused = false;
};

} // namespace engine
