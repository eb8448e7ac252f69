#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip at its object's place. It keeps time by the engine's real clock, whatever the time scale, so it
/// behaves the same with and without a sound device. The settings may change while it plays; disabling stops it.
class AudioSource : public Component {
    ENGINE_TYPE(AudioSource, Component)

public:
    /// Starts `clip` from its beginning. Does nothing while the source is disabled or inactive.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    /// Seconds into the clip.
    float PlayedTime() const { return static_cast<float>(_played); }
    /// Of a streamed clip, how many seconds of it are decoded and waiting to be heard.
    double StreamedSeconds() const { return _voice.StreamedSeconds(); }

    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    /// For `Audio`: moves all sources on by that much real time, and makes them sound as their settings say.
    static void AdvanceAll(double seconds, bool isPaused);

    /// What the next `Play` starts; assigning it does not disturb what is playing.
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    bool playsOnEnable = false;
    bool isLooping = false;
    bool isMuted = false;
    /// The speed of playing.
    float pitch = 1;
    /// From -1, left, to 1.
    float pan = 0;
    /// From 0, the same everywhere, to 1, wholly positional.
    float spatialBlend = 0;
    /// From 0 degrees, a point, to 180, no direction at all.
    float spread = 0;
    float dopplerLevel = 1;
    /// The share for reverberating places, of which the engine has none.
    float reverbMix = 1;
    /// The sound is at full volume up to the first, halves with each doubling, and falls no further after the second.
    float minDistance = 1;
    float maxDistance = 500;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(double seconds);
    VoiceSettings Mix(double seconds);
    float DopplerFactor(float distance, double seconds);

    float _volume = 1;
    Ref<AudioClip> _playing;
    double _played = 0;
    bool _isFresh = true;
    std::optional<float> _lastDistance;
    float _recedingSpeed = 0;
    Voice _voice;
};

} // namespace engine
