#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

/// The levels between which every fade moves, in decibels.
inline constexpr float MIN_DB = -80;
inline constexpr float MAX_DB = 0;

/// An effect channel: a mixer group with a volume and a mute flag. It goes by the group's name.
struct SoundFacadeChannel {
    ENGINE_STRUCT(SoundFacadeChannel)

    float GetVolumeDb() const;
    void SetVolumeDb(float db) const;
    /// From 0, silence, to 1, evenly in decibels.
    void SetVolumeScalar(float val) const;
    bool _pMuted() const { return _muted; }
    /// Sounds that start afterwards take the flag; those that are playing keep theirs.
    void _pMuted(bool muted) { _muted = muted; }

    Ref<AudioMixerGroup> mixer;
    std::string mixerVolumeControlParameterName;
    /// The mixer that exposes the parameter; the facade fills it in.
    Ref<AudioMixer> audioMixer;

private:
    bool _muted = false;
};

/// A music group: the pieces of which one is played.
struct SoundFacadeMusicInfo {
    ENGINE_STRUCT(SoundFacadeMusicInfo)

    /// One of the clips at random; none when there are none.
    Ref<AudioClip> GetClip() const;

    std::string musicGroupName;
    std::vector<Ref<AudioClip>> audioClips;
    /// Paths, used when `audioClips` is empty, and loaded only when they are drawn.
    std::vector<std::string> resourceLoadedAudioClips;
    float volume = 1;
    float pan = 0;
};

/// A sound group: the variations of one effect, and how they are played.
struct SoundFacadeSoundEffectInfo {
    ENGINE_STRUCT(SoundFacadeSoundEffectInfo)

    /// The next clip, in order or at random; none when there are none.
    Ref<AudioClip> GetClip();
    /// Drawn anew each time.
    float _pPitch() const;

    std::string soundGroupName;
    std::vector<Ref<AudioClip>> audioClips;
    bool playSequential = false;
    /// The group of one of the effect channels.
    Ref<AudioMixerGroup> mixer;
    /// When a pool is full, a sound takes the player of one with a lower priority.
    int poolPriority = 0;
    float volume = 1;
    float pitch = 1;
    float pitchRandom = 0;
    float pan = 0;
    /// From 0, the same everywhere, to 1, wholly positional.
    float space = 0;
    float reverbZoneMix = 1;
    float dopplerLevel = 0;
    float minDistance = 1;
    float spread = 0;
    float maxDistance = 500;

private:
    std::size_t _clipIndex = 0;
};
