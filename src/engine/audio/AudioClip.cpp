/*
 * Loads a sound in two stages. `FromFile` reads only what describes it and rejects what cannot be
 * played, so loading stays cheap. The samples follow on demand: `Buffer` decodes a short clip once
 * and keeps the result, while `OpenStream` gives each caller a stream of its own.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/OggVorbisHeader.h"
#include "engine/audio/Samples.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

#include <AL/al.h>
#include <sndfile.h>

namespace engine {
namespace {

/// Decoding a longer clip, such as music, within a frame would make the game stutter, and it would take much memory.
constexpr float LONGEST_DECODED_AT_ONCE = 5;
constexpr sf_count_t LONGEST_SECONDS = 3600;

/// A sound file open for reading.
struct SoundFile {
    explicit SoundFile(const std::filesystem::path& path) : handle(sf_open(path.c_str(), SFM_READ, &info), &sf_close) {}

    // Must stay above `handle`: members are initialised in this order, and `sf_open` fills `info`
    // while `handle` is built. The other way round, the braces would wipe what it wrote.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle;
};

/// Empty on failure.
std::vector<std::int16_t> Decode(const std::filesystem::path& path) {
    const SoundFile file(path);
    std::vector<std::int16_t> samples;
    std::array<float, 4096> block{};
    while (file.handle) {
        // Counts single values, not frames, so stereo comes interleaved. The block's size must be
        // a multiple of the channel count; 4096 suits both one and two.
        const sf_count_t count = sf_read_float(file.handle.get(), block.data(), block.size());
        if (count <= 0) {
            break;
        }
        for (const float sample : std::span(block).first(count)) {
            samples.push_back(ToSample(sample));
        }
    }
    return samples;
}

} // namespace

ENGINE_DESCRIBE(AudioClip, type) {
    type.LoadedFrom("sounds", {".ogg"});
}

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    const auto fail = [&](std::string_view problem) {
        throw ContentError(fmt::format("{}: {}", file.string(), problem));
    };
    std::optional<OggVorbisHeader> header = OggVorbisHeader::Read(file);
    if (!header) {
        // The decoder names what is wrong with a file whose pages do not hold together.
        const SoundFile sound(file);
        if (!sound.handle) {
            // With no handle to ask, a null one gives the reason why the last open failed.
            fail(sf_strerror(nullptr));
        }
        header = OggVorbisHeader{
            .channels = sound.info.channels, .sampleRate = sound.info.samplerate, .frames = sound.info.frames};
    }
    if (header->channels > 2) {
        fail("a sound must be mono or stereo");
    }
    // Also keeps the division below sound: a sample rate of 0 makes the limit 0, which any
    // positive frame count exceeds.
    if (header->frames <= 0 || header->frames > LONGEST_SECONDS * header->sampleRate) {
        fail("the sound is empty or cut short");
    }
    auto clip = std::make_unique<AudioClip>();
    clip->_file = file;
    clip->_length = static_cast<float>(header->frames) / static_cast<float>(header->sampleRate);
    clip->_channels = header->channels;
    clip->_sampleRate = header->sampleRate;
    return clip;
}

// A clip of exactly 5 seconds is still decoded whole.
bool AudioClip::IsStreamed() const {
    return _length > LONGEST_DECODED_AT_ONCE;
}

unsigned AudioClip::Buffer() {
    // Marked before decoding, so a faulty file is decoded and logged once, and later calls return
    // 0 at once.
    if (!std::exchange(_wasRequested, true)) {
        Upload(Decode(_file));
    }
    return _buffer;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream() {
    if (_isFaulty) {
        return nullptr;
    }
    std::unique_ptr<AudioStream> stream = AudioStream::Open(_file);
    // Remembered, so that a source which asks again every frame does not reopen a faulty file.
    _isFaulty = stream == nullptr;
    return stream;
}

void AudioClip::Upload(const std::vector<std::int16_t>& samples) {
    if (samples.empty()) {
        Log::Error("{}: the sound cannot be decoded", _file.string());
        return;
    }
    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), _sampleRate);
}

} // namespace engine
