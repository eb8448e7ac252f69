/*
 * Carries one sound from request to end. LoadAudio stores the request and either starts the sound
 * or sets a time for it; UpdateElement starts a delayed sound and, once the source is no longer
 * playing, tells the requester and hands the player back. `_startTime` and `_startedPlaying`
 * together tell a sound that is still waiting from one that has begun or been stopped.
 */
#include "shell/sound/SoundFacadePooledElement.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundFacadeInfo.h"
#include "shell/sound/SoundSpawnBehaviours.h"

ENGINE_DESCRIBE(SoundFacadePooledElement, type) {}

int SoundFacadePooledElement::_pPriority() const {
    return _soundEffectInfo->poolPriority;
}

Ref<AudioSource> SoundFacadePooledElement::LoadAudio(const SoundRequest& request, bool isModification,
                                                     Callback<SoundFacadePooledElement&> onCompleted) {
    _audioSource->clip = request.group.GetClip();
    _audioSource->output = request.group.mixer;
    _audioSource->isLooping = request.isLooping;
    // The group and the channel are kept by address and must outlive the sound, while the tag and
    // the callback are copied out of the options.
    _soundEffectInfo = &request.group;
    _channel = &request.channel;
    _spawnBehaviour = request.behaviour;
    _onCompleted = std::move(onCompleted);
    _onCompletedBespoke = request.options.onCompletedAction;
    _tag = request.options.tagName;
    _trackableTransform = request.followTarget;
    GetTransform().SetPosition(_trackableTransform ? _trackableTransform->Position() : request.location);

    if (isModification && !_spawnBehaviour->_pRetrigger()) {
        // Returning here leaves the start time alone, so the sound, or its pending start, carries
        // on.
        _spawnBehaviour->OnSoundContinue(*_audioSource);
        return _audioSource;
    }
    // With a delay of 0.5 at time 10, the sound starts in the first update from 10.5 on.
    _startTime = Time::UnscaledNow() + request.options.delay;
    _startedPlaying = false;
    if (request.options.delay == 0) {
        StartPlaying();
    }
    return _audioSource;
}

void SoundFacadePooledElement::UpdateElement() {
    if (_startTime && !_startedPlaying) {
        if (Time::UnscaledNow() >= *_startTime) {
            StartPlaying();
        }
    } else if (!_audioSource->IsPlaying()) {
        // The requester is told first, while the player still counts as used; only then does the
        // pool take it back.
        _onCompletedBespoke.Take()(*_soundEffectInfo);
        _onCompleted(*this);
    }
}

void SoundFacadePooledElement::LateUpdateElement() {
    if (_trackableTransform) {
        GetTransform().SetPosition(_trackableTransform->Position());
    }
}

void SoundFacadePooledElement::Stop() {
    _audioSource->Stop();
    // Without a start time the next update takes its other branch, so even a sound that never
    // began is reported as ended.
    _startTime.reset();
}

void SoundFacadePooledElement::OnHijack() {
    _audioSource->Stop();
    _startedPlaying = false;
    // Otherwise the old requester would be told of an end that belongs to the next sound.
    _onCompletedBespoke = nullptr;
}

void SoundFacadePooledElement::OnCreate() {
    _audioSource = Owner().GetOrAddComponent<AudioSource>();
}

void SoundFacadePooledElement::StartPlaying() {
    const SoundFacadeSoundEffectInfo& group = *_soundEffectInfo;
    AudioSource& source = *_audioSource;
    // The group's values are set at each start, so steps added by OnSoundContinue last only until
    // the next one.
    source.SetVolume(group.volume);
    source.pitch = group._pPitch();
    source.pan = group.pan;
    source.spatialBlend = group.space;
    source.dopplerLevel = group.dopplerLevel;
    source.spread = group.spread;
    source.reverbMix = group.reverbZoneMix;
    source.minDistance = group.minDistance;
    source.maxDistance = group.maxDistance;
    source.isMuted = _channel->_pMuted();
    source.Play();
    _startedPlaying = true;
    _spawnBehaviour->OnSoundPlay(source);
}
