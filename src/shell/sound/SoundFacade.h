#pragma once

#include "shell/sound/ISoundFacade.h"
#include "shell/startup/InitialisationObject.h"

namespace engine {
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
} // namespace engine

class SoundFacadeMusic;
class SoundFacadePool;
struct SoundFacadeChannel;
struct SoundFacadeMusicInfo;

/// The one place through which the game makes sound. Its groups and its mixer are set in the template "SoundFacade".
class SoundFacade : public InitialisationObject, public ISoundFacade {
    ENGINE_TYPE(SoundFacade, InitialisationObject)

public:
    static constexpr const char* NAME_PREFAB_SOUNDFACADE = "SoundFacade";
    static constexpr const char* PLAYERPREFS_SOUNDFACADE_SFX_MUTED = "SoundFacadeSave-SFX";
    static constexpr const char* PLAYERPREFS_SOUNDFACADE_MUSIC_MUTED = "SoundFacadeSave-Music";

    /// Made from the template on first use. None when that is missing, and once the game is shutting down.
    static Ref<SoundFacade> _pInstance();
    static float _pRealTime() { return Time::UnscaledNow(); }

    SoundFacade();
    ~SoundFacade() override;

    bool _pMusicMuted() const override;
    void _pMusicMuted(bool isMuted) override;
    /// For a passing silence, as during an ad, which must not outlast this launch.
    void SetMusicMutedWithoutSaving(bool isMuted);
    bool _pSoundFXMuted() const;
    /// Saved for the next launch. What is sounding stays as it is.
    void _pSoundFXMuted(bool isMuted);

    void Initialise() override;
    void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false) override;
    void FadeMusicOut(float fadeTime) override;
    /// These fade the "Game" channel, around a pause.
    void FadeSFXOut();
    void FadeSFXIn();
    /// Whether a one-shot effect has been asked for in this frame.
    bool _pHadOneShotThisFrame() const { return _lastOneShotFrame == Time::FrameCount(); }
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
    bool GetSFXChannelMute(const AudioMixerGroup& group) const;

    Ref<AudioSource> HandleOneShotCreation(std::string_view soundGroupID, Transform* followTarget, Vector3 location,
                                           const SoundOptions& options) override;
    void StopAllLoopingAudioByGroupName(std::string_view soundGroupID) override;
    void StopAllLoopingAudioByTag(std::string_view tagName) override;
    void StopAllLoopingAudioByClipName(std::string_view clipName);
    void StopAllLoopingAudioByTrackedTransform(const Transform& followTarget) override;
    void StopLoopingAudioByAudioSource(AudioSource* source) override;
    void StopAllLoopingAudio() override;
    void MakeAudioListenerTrackTransform(Transform* followTarget) override;

    /// Logs the one-shot pool's report in the next frame.
    bool debugReportPoolStatus = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void startInitialising() override;

    Ref<AudioSource> HandleLoopingCreation(std::string_view soundGroupID, Transform* followTarget, Vector3 location,
                                           const SoundOptions& options) override;
    Ref<AudioSource> PlayEffect(bool isLooping, std::string_view soundGroupID, Transform* followTarget,
                                Vector3 location, const SoundOptions& options);
    void CheckMusicMixers() const;
    void FillLookups();
    void UpdateSFXFade();
    /// Null before initialisation, and with an error line for an unknown name.
    SoundFacadeChannel* FindChannel(std::string_view name) const;

    static inline Ref<SoundFacade> _instance;
    static inline bool _hasEnded = false;

    Ref<AudioMixer> audioMixer;
    Ref<AudioMixerGroup> mixerMusicMaster;
    Ref<AudioMixerGroup> mixerMusicTrack1;
    Ref<AudioMixerGroup> mixerMusicTrack2;
    std::vector<SoundFacadeChannel> sfxMixerChannels;
    int oneShotPoolSize = 32;
    int loopingPoolSize = 16;
    std::vector<SoundFacadeMusicInfo> music;
    std::vector<SoundFacadeSoundEffectInfo> soundEffectGroups;

    bool _initialised = false;
    std::int64_t _lastOneShotFrame = -1;
    std::map<std::string_view, SoundFacadeMusicInfo*> _musicLookup;
    std::map<std::string_view, SoundFacadeSoundEffectInfo*> _sfxLookup;
    std::map<std::string_view, SoundFacadeChannel*> _sfxChannels;
    std::unique_ptr<SoundFacadeMusic> _musicTracks;
    std::unique_ptr<SoundFacadePool> _oneShotPool;
    std::unique_ptr<SoundFacadePool> _loopingPool;
    Ref<AudioListener> _listener;
    Ref<Transform> _audioListenerFollowTransform;
    /// The level that the effects fade back in to.
    float _sfxFadeStartDB = 0;
    bool _isSFXFading = false;
    bool _isSFXFadingUp = true;
};
