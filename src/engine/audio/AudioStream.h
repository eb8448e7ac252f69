#pragma once

#include <sndfile.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// A long sound, such as music, decoded a little ahead of where it is heard into a queue of small OpenAL buffers, so
/// that it never lies in memory whole. It loops without a gap by reading on from its start. Needs an open device.
class AudioStream {
public:
    /// Seconds in each buffer, and how many are queued: enough to ride out a frame that takes long, such as a load.
    static constexpr double BUFFER_SECONDS = 0.125;
    static constexpr int BUFFER_COUNT = 16;
    /// Decoding is spread over frames, so that no frame decodes much.
    static constexpr int MOST_FILLED_AT_ONCE = 2;

    /// Null, with an error line, when the file cannot be decoded.
    static std::unique_ptr<AudioStream> Open(const std::filesystem::path& file);
    AudioStream(const AudioStream&) = delete;
    ~AudioStream();

    /// Fills and queues some of the buffers that the source has played, and starts it again if it ran dry.
    /// `isPlaying` is false while the source is meant to be paused.
    void Feed(unsigned source, bool isLooping, bool isPlaying);
    /// Takes the buffers back from the source.
    void Detach(unsigned source);
    /// How much of the sound is decoded and waiting in memory.
    double QueuedSeconds() const;

private:
    AudioStream(SNDFILE* handle, const SF_INFO& info);
    /// False at the end of a sound that does not loop.
    bool Fill(unsigned buffer, bool isLooping);

    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _handle;
    SF_INFO _info;
    std::array<unsigned, BUFFER_COUNT> _buffers{};
    std::vector<unsigned> _idle;
    int _queued = 0;
    bool _hasEnded = false;
    std::vector<float> _block;
    std::vector<std::int16_t> _samples;
};

} // namespace engine
