#pragma once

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
    void Start(unsigned buffer, const VoiceSettings& settings);
    void Adjust(const VoiceSettings& settings);
    void SetPaused(bool isPaused);
    void Stop();

private:
    unsigned _source = 0;
    bool _isStarted = false;
    bool _isPaused = false;
};

} // namespace engine
