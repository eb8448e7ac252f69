#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// OpenAL refuses a pitch that is not above 0.
constexpr float LOWEST_PITCH = 0.001f;
/// Its two speakers stand 30 degrees to either side.
constexpr float SPEAKER_ANGLE = 30 * Math::DEG_TO_RAD;

} // namespace

Voice::~Voice() {
    Stop();
    // A stream's buffers go only once no source holds them.
    _stream.reset();
    if (_source != 0 && Audio::IsOpen()) {
        alDeleteSources(1, &_source);
    }
}

void Voice::MakeSource() {
    Stop();
    if (_source == 0) {
        alGenSources(1, &_source);
    }
}

void Voice::Start(unsigned buffer, const VoiceSettings& settings) {
    MakeSource();
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    _isStarted = true;
    Adjust(settings);
    alSourcePlay(_source);
}

void Voice::Start(std::unique_ptr<AudioStream> stream, const VoiceSettings& settings) {
    MakeSource();
    _stream = std::move(stream);
    _isStarted = true;
    Adjust(settings);
}

void Voice::Adjust(const VoiceSettings& settings) {
    const float angle = Math::Clamp(settings.pan, -1, 1) * SPEAKER_ANGLE;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, angle != 0 ? AL_TRUE : AL_AUTO_SOFT);
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, std::max(LOWEST_PITCH, settings.pitch));
    // A stream loops by reading on from its start; a looping queue would play its few buffers over and over.
    alSourcei(_source, AL_LOOPING, settings.isLooping && !_stream ? AL_TRUE : AL_FALSE);
    if (_stream) {
        _stream->Feed(_source, settings.isLooping, !_isPaused);
    }
}

void Voice::SetPaused(bool isPaused) {
    if (!_isStarted || !Audio::IsOpen() || std::exchange(_isPaused, isPaused) == isPaused) {
        return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (isPaused) {
        alSourcePause(_source);
    } else if (state == AL_PAUSED) { // One that had ended would start over.
        alSourcePlay(_source);
    }
}

void Voice::Stop() {
    _isPaused = false;
    if (!std::exchange(_isStarted, false) || !Audio::IsOpen()) {
        return;
    }
    alSourceStop(_source);
    if (_stream) {
        _stream->Detach(_source);
        _stream.reset();
    }
}

} // namespace engine
