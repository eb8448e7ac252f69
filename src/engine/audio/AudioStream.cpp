/*
 * Decodes a sound file with libsndfile block by block and keeps an OpenAL source supplied with the
 * result. Each `Feed` takes played buffers back into `_idle`, has `Fill` decode into some of them,
 * queues those on the source and restarts it if needed. `_idle` holds the buffers free to fill,
 * while `_queued` counts those on the source. `Detach` must come before destruction if a source
 * still holds buffers.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/Samples.h"
#include "engine/core/Log.h"

#include <AL/al.h>

#include <cmath>

namespace engine {

std::unique_ptr<AudioStream> AudioStream::Open(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
    if (handle == nullptr || info.channels < 1 || info.samplerate < 1) {
        // No owner exists yet, so a file that opened with unusable properties has to be closed by
        // hand.
        if (handle != nullptr) {
            sf_close(handle);
        }
        Log::Error("{}: the sound cannot be decoded", file.string());
        return nullptr;
    }
    // The constructor is private, which `std::make_unique` could not call.
    return std::unique_ptr<AudioStream>(new AudioStream(handle, info));
}

// The block holds whole frames: 0.125 s at 44100 Hz is 5512.5, rounded to 5513 frames, or 11026
// floats in stereo.
AudioStream::AudioStream(SNDFILE* handle, const SF_INFO& info)
    : _handle(handle, &sf_close), _info(info),
      _block(static_cast<std::size_t>(std::lround(BUFFER_SECONDS * info.samplerate)) * info.channels) {
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    _idle.assign(_buffers.begin(), _buffers.end());
}

AudioStream::~AudioStream() {
    // OpenAL refuses to delete a buffer that is still attached to a source.
    alDeleteBuffers(BUFFER_COUNT, _buffers.data());
}

void AudioStream::Feed(unsigned source, bool isLooping, bool isPlaying) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint played = 0;
        alSourceUnqueueBuffers(source, 1, &played);
        _idle.push_back(played);
        --_queued;
    }
    // With two buffers a call, an empty queue takes eight calls to reach its full 2 seconds.
    for (int filled = 0; filled < MOST_FILLED_AT_ONCE && !_idle.empty() && !_hasEnded; ++filled) {
        const unsigned buffer = _idle.back();
        if (!Fill(buffer, isLooping)) {
            _hasEnded = true;
            // The buffer stays in `_idle`, since it is popped only after a successful fill, and
            // the loop condition then sees `_hasEnded`.
            continue;
        }
        _idle.pop_back();
        alSourceQueueBuffers(source, 1, &buffer);
        ++_queued;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has played all that was queued stops; one that is meant to sound goes on once there is more.
    if (isPlaying && state != AL_PLAYING && _queued > 0) {
        alSourcePlay(source);
    }
}

void AudioStream::Detach(unsigned source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    _idle.assign(_buffers.begin(), _buffers.end());
    _queued = 0;
}

// Counts whole buffers, so one partly played, or a short last one, still counts as 0.125 s.
double AudioStream::QueuedSeconds() const {
    return _queued * BUFFER_SECONDS;
}

bool AudioStream::Fill(unsigned buffer, bool isLooping) {
    std::size_t filled = 0;
    bool hasRewound = false;
    while (filled < _block.size()) {
        const sf_count_t count =
            sf_read_float(_handle.get(), _block.data() + filled, static_cast<sf_count_t>(_block.size() - filled));
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
            // Any progress allows another rewind, so a loop of 0.05 s can fill a block of 0.125 s
            // by rewinding twice.
            hasRewound = false;
            continue;
        }
        // At its end a looping sound reads on from its start, unless nothing at all comes from there.
        if (!isLooping || hasRewound || sf_seek(_handle.get(), 0, SEEK_SET) < 0) {
            break;
        }
        hasRewound = true;
    }
    // Drops an incomplete frame, which would shift the channels against each other.
    filled -= filled % static_cast<std::size_t>(_info.channels);
    if (filled == 0) {
        return false;
    }
    _samples.clear();
    for (const float sample : std::span(_block).first(filled)) {
        _samples.push_back(ToSample(sample));
    }
    alBufferData(buffer, _info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
                 static_cast<ALsizei>(std::span(_samples).size_bytes()), _info.samplerate);
    return true;
}

} // namespace engine
