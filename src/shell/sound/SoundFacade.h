#pragma once

#include "shell/sound/ISoundFacade.h"
#include "shell/startup/InitialisationObject.h"

/// The one place through which the game makes sound. Its groups and its mixer are set in the template "SoundFacade".
class SoundFacade : public InitialisationObject, public ISoundFacade {
    ENGINE_TYPE(SoundFacade, InitialisationObject)

public:
    /// Made from the template on first use; none only when that is missing.
    static Ref<SoundFacade> _pInstance();

    bool _pMusicMuted() const override;
    void _pMusicMuted(bool isMuted) override;
    bool _pSoundFXMuted() const;
    /// Saved for the next launch. What is sounding stays as it is.
    void _pSoundFXMuted(bool isMuted);

    void Initialise() override;
    void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false) override;
    void FadeMusicOut(float fadeTime) override;
    /// These fade the "Game" channel, around a pause.
    void FadeSFXOut();
    void FadeSFXIn();
    /// In seconds.
    float GetFirstClipLength(std::string_view soundGroupID) const;

    Ref<AudioSource> GetPlayingAudioSourceByTag(std::string_view tagName) const override;
    void GetAllPlayingAudioSourcesByTag(std::string_view tagName, Sources& list) const override;
    Ref<AudioSource> GetPlayingAudioSourceByClipName(std::string_view clipName) const override;
    void GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& list) const override;

    void SetSFXChannelVolumeDB(std::string_view channelName, float db) override;
    void SetSFXChannelVolumeScalar(std::string_view channelName, float val) override;
    void SetSFXChannelMute(std::string_view channelName, bool val) override;
    float GetSFXChannelVolumeDB(std::string_view channelName) const override;
    bool GetSFXChannelMute(std::string_view channelName) const override;

    Ref<AudioSource> HandleOneShotCreation(std::string_view soundGroupID, Transform* followTarget, Vector3 location,
                                           const SoundOptions& options) override;
    void StopAllLoopingAudioByGroupName(std::string_view soundGroupID) override;
    void StopAllLoopingAudioByTag(std::string_view tagName) override;
    void StopAllLoopingAudioByClipName(std::string_view clipName);
    void StopAllLoopingAudioByTrackedTransform(const Transform& followTarget) override;
    void StopLoopingAudioByAudioSource(AudioSource* source) override;
    void StopAllLoopingAudio() override;
    void MakeAudioListenerTrackTransform(Transform* followTarget) override;

private:
    Ref<AudioSource> HandleLoopingCreation(std::string_view soundGroupID, Transform* followTarget, Vector3 location,
                                           const SoundOptions& options) override;
};
