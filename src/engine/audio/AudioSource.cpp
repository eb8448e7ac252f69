/*
 * Keeps each source's own clock and makes a voice follow it. `AdvanceAll` visits the enabled
 * sources that play; `Advance` moves the clock, ends or wraps the clip, and starts or adjusts the
 * voice with what `Mix` computes from the settings and the listener. The clock, not the voice,
 * decides whether a source is playing, which is why it also works without a device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float SPEED_OF_SOUND = 343;
/// What changes its distance faster than this was put elsewhere, rather than moved.
constexpr float FASTEST_MOTION = 100;
/// Things move in physics steps, so their speed from frame to frame is uneven.
constexpr float SPEED_SMOOTHING_SECONDS = 0.15f;
constexpr float FULL_SPREAD = 180;

struct Sources {
    std::vector<AudioSource*> enabled;
};

/// As the listener faces: x is to its right.
Vector3 FromListener(Vector3 position) {
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!listener) {
        return position;
    }
    const Transform& ear = listener->GetTransform();
    return ear.InverseTransformDirection(position - ear.Position());
}

} // namespace

ENGINE_DESCRIBE(AudioSource, type) {
    type.Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("playsOnEnable", &AudioSource::playsOnEnable)
        .Field("isLooping", &AudioSource::isLooping)
        .Field("isMuted", &AudioSource::isMuted)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch)
        .Field("pan", &AudioSource::pan)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("spread", &AudioSource::spread)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("reverbMix", &AudioSource::reverbMix)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::Play() {
    // Clears the clock and the distance history too, so a restart does not inherit the pitch shift
    // of the last sound.
    Stop();
    if (IsEnabled() && Owner().IsActiveInHierarchy()) {
        _playing = clip;
    }
}

void AudioSource::Stop() {
    _voice.Stop();
    _playing = nullptr;
    _played = 0;
    _isFresh = true;
    _lastDistance.reset();
    _recedingSpeed = 0;
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
}

void AudioSource::AdvanceAll(double seconds, bool isPaused) {
    for (AudioSource* source : Lasting<Sources>().enabled) {
        if (!source->IsPlaying()) {
            continue;
        }
        // A paused source skips `Advance`, so its clock stands still along with its voice.
        source->_voice.SetPaused(isPaused);
        if (!isPaused) {
            source->Advance(seconds);
        }
    }
}

void AudioSource::OnEnable() {
    Lasting<Sources>().enabled.push_back(this);
    if (playsOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    // The list holds plain pointers, so a source must leave it before it goes away.
    std::erase(Lasting<Sources>().enabled, this);
}

// The clock runs at the pitch: 0.02 s at pitch 1.5 add 0.03 s. A negative pitch holds it still.
void AudioSource::Advance(double seconds) {
    // The time before the frame in which it was started is not the clip's.
    _played += std::exchange(_isFresh, false) ? 0 : seconds * std::max(0.0f, pitch);
    if (_played >= _playing->Length()) {
        if (!isLooping) {
            _playing = nullptr; // The voice runs a little behind, and ends by itself.
            return;
        }
        _played = std::fmod(_played, _playing->Length());
    }
    if (!Audio::IsOpen()) {
        return;
    }
    if (_voice.IsStarted()) {
        _voice.Adjust(Mix(seconds));
    } else if (!_playing->IsStreamed()) {
        // A faulty clip gives 0. The source then stays silent, but its clock still runs to the
        // end.
        if (const unsigned buffer = _playing->Buffer()) {
            _played = 0; // The voice starts at the clip's start, whatever time passed before there was one.
            _voice.Start(buffer, Mix(seconds));
        }
    } else if (std::unique_ptr<AudioStream> stream = _playing->OpenStream()) {
        _played = 0;
        _voice.Start(std::move(stream), Mix(seconds));
    }
}

// Call it once per advance: with a positional share, it updates the distance history that
// `DopplerFactor` measures speed by.
VoiceSettings AudioSource::Mix(double seconds) {
    VoiceSettings mix{isMuted ? 0 : _volume, pitch, pan, isLooping};
    mix.gain *= output ? output->Gain() : 1;
    if (spatialBlend > 0) {
        const Vector3 offset = FromListener(GetTransform().Position());
        const float distance = glm::length(offset);
        const float counted = std::min(distance, maxDistance);
        // The sine of the angle to the side: 1 is fully right, and a spread of 90 degrees halves
        // it.
        const float side = Math::Normalised(offset).x * (1 - Math::Clamp01(spread / FULL_SPREAD));
        // With a `minDistance` of 1, a distance of 4 gives 0.25, and at a blend of 0.5 gives
        // 0.625. Inside `minDistance` nothing is divided, so a distance of 0 does no harm.
        mix.gain *= Math::Lerp(1, counted > minDistance ? minDistance / counted : 1, spatialBlend);
        mix.pan = Math::Lerp(pan, side, spatialBlend);
        mix.pitch *= Math::Lerp(1, DopplerFactor(distance, seconds), spatialBlend);
    }
    return mix;
}

float AudioSource::DopplerFactor(float distance, double seconds) {
    const auto elapsed = static_cast<float>(seconds);
    const float change = distance - _lastDistance.value_or(distance);
    _lastDistance = distance;
    // Strictly less, so a frame of no length never divides by 0. After a jump the former speed is
    // kept.
    if (std::abs(change) < FASTEST_MOTION * elapsed) {
        // A frame of 0.015 s moves the speed a tenth of the way to the new measurement.
        _recedingSpeed = Math::Lerp(_recedingSpeed, change / elapsed, elapsed / SPEED_SMOOTHING_SECONDS);
    }
    const float speed = Math::Clamp(_recedingSpeed * dopplerLevel, -FASTEST_MOTION, FASTEST_MOTION);
    // Receding at 34.3 lowers the pitch to about 0.91. The clamp keeps the divisor at 243 or more,
    // so the factor stays between about 0.77 and 1.41.
    return SPEED_OF_SOUND / (SPEED_OF_SOUND + speed);
}

} // namespace engine
