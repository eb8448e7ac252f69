#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
}

struct SoundFacadeSoundEffectInfo;

/// What a caller may add to a request for a sound, as in `PlayOneShotSFX(group, {.delay = 0.5f})`.
struct SoundOptions {
    /// In unscaled seconds.
    float delay = 0;
    /// Called when the sound ends or is stopped, but not when a more important sound takes its player.
    Callback<const SoundFacadeSoundEffectInfo&> onCompletedAction;
    std::string tagName;
    std::string_view spawnBehaviour = "SoundSpawnBehaviourBase";
};

/// Music, and sound effects by group name. A play operation gives the pooled player that sounds, or none when all are
/// taken; the player serves other sounds once this one has ended.
class ISoundFacade {
public:
    using Sources = std::vector<Ref<AudioSource>>;

    virtual ~ISoundFacade() = default;

    virtual bool _pMusicMuted() const = 0;
    /// Saved for the next launch.
    virtual void _pMusicMuted(bool isMuted) = 0;
    virtual void Initialise() = 0;
    virtual void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false) = 0;
    virtual void FadeMusicOut(float fadeTime) = 0;

    // Searches look among the one-shots first. A list is emptied before it is filled.
    virtual Ref<AudioSource> GetPlayingAudioSourceByTag(std::string_view tagName) const = 0;
    virtual void GetAllPlayingAudioSourcesByTag(std::string_view tagName, Sources& list) const = 0;
    virtual Ref<AudioSource> GetPlayingAudioSourceByClipName(std::string_view clipName) const = 0;
    virtual void GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& list) const = 0;

    virtual void SetSFXChannelVolumeDB(std::string_view channelName, float db) = 0;
    virtual void SetSFXChannelVolumeScalar(std::string_view channelName, float val) = 0;
    /// Also mutes or unmutes what is sounding.
    virtual void SetSFXChannelMute(std::string_view channelName, bool val) = 0;
    virtual float GetSFXChannelVolumeDB(std::string_view channelName) const = 0;
    virtual bool GetSFXChannelMute(std::string_view channelName) const = 0;

    // A sound plays at the world's origin, at a position, or following a transform.
    Ref<AudioSource> PlayOneShotSFX(std::string_view soundGroupID, const SoundOptions& options = {});
    Ref<AudioSource> PlayOneShotSFX(std::string_view soundGroupID, Vector3 location, const SoundOptions& options = {});
    Ref<AudioSource> PlayOneShotSFX(std::string_view soundGroupID, Transform& followTarget,
                                    const SoundOptions& options = {});
    Ref<AudioSource> PlayLoopingSFX(std::string_view soundGroupID, const SoundOptions& options = {});
    Ref<AudioSource> PlayLoopingSFX(std::string_view soundGroupID, Vector3 location, const SoundOptions& options = {});
    Ref<AudioSource> PlayLoopingSFX(std::string_view soundGroupID, Transform& followTarget,
                                    const SoundOptions& options = {});
    /// What the one-shot forms share. `followTarget` may be null.
    virtual Ref<AudioSource> HandleOneShotCreation(std::string_view soundGroupID, Transform* followTarget,
                                                   Vector3 location, const SoundOptions& options) = 0;

    virtual void StopAllLoopingAudioByGroupName(std::string_view soundGroupID) = 0;
    virtual void StopAllLoopingAudioByTag(std::string_view tagName) = 0;
    virtual void StopAllLoopingAudioByTrackedTransform(const Transform& followTarget) = 0;
    /// Null is harmless. A sound that is still waiting for its delay starts all the same.
    virtual void StopLoopingAudioByAudioSource(AudioSource* source) = 0;
    virtual void StopAllLoopingAudio() = 0;
    /// Null ends the following.
    virtual void MakeAudioListenerTrackTransform(Transform* followTarget) = 0;

protected:
    virtual Ref<AudioSource> HandleLoopingCreation(std::string_view soundGroupID, Transform* followTarget,
                                                   Vector3 location, const SoundOptions& options) = 0;
};
