#pragma once

#include "shell/sound/ISoundFacade.h"

class SoundSpawnBehaviourBase;
struct SoundFacadeChannel;

/// One request for a sound, with its names looked up.
struct SoundRequest {
    SoundFacadeSoundEffectInfo& group;
    const SoundFacadeChannel& channel;
    std::shared_ptr<const SoundSpawnBehaviourBase> behaviour;
    const SoundOptions& options;
    Vector3 location;
    Transform* followTarget = nullptr;
    bool isLooping = false;
};

/// One player of a `SoundFacadePool`, which carries one sound after another.
class SoundFacadePooledElement : public Component {
    ENGINE_TYPE(SoundFacadePooledElement, Component)

public:
    Ref<AudioSource> _pAudioSource() const { return _audioSource; }
    /// These describe the latest sound, so there must have been one.
    const SoundFacadeSoundEffectInfo& _pSoundEffectInfo() const { return *_soundEffectInfo; }
    int _pPriority() const;
    const std::string& _pTag() const { return _tag; }
    Ref<Transform> _pTrackableTransform() const { return _trackableTransform; }

    /// Takes on a sound. A modification is a request that meets the sound that this player has already.
    Ref<AudioSource> LoadAudio(const SoundRequest& request, bool isModification,
                               Callback<SoundFacadePooledElement&> onCompleted);
    /// Starts the sound when it is due, and reports its end.
    void UpdateElement();
    void LateUpdateElement();
    /// Also cancels a start that is still to come.
    void Stop();
    /// Drops the sound without telling whoever asked for it.
    void OnHijack();

private:
    void OnCreate() override;
    void StartPlaying();

    Ref<AudioSource> _audioSource;
    const SoundFacadeSoundEffectInfo* _soundEffectInfo = nullptr;
    const SoundFacadeChannel* _channel = nullptr;
    Callback<SoundFacadePooledElement&> _onCompleted;
    Callback<const SoundFacadeSoundEffectInfo&> _onCompletedBespoke;
    std::string _tag;
    /// In unscaled time; none once the start is cancelled.
    std::optional<float> _startTime;
    bool _startedPlaying = false;
    Ref<Transform> _trackableTransform;
    std::shared_ptr<const SoundSpawnBehaviourBase> _spawnBehaviour;
};
