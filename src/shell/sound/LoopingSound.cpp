/*
 * Holds one looping sound on a pooled player, and remembers the clip to tell whether the player
 * still carries it.
 */
#include "shell/sound/LoopingSound.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundFacade.h"

void LoopingSound::Start(std::string_view soundGroup, Transform& source) {
    if (IsSounding()) {
        return;
    }
    // When no player is free, both fields stay empty, so the next Start tries again.
    _audioSource = SoundFacade::_pInstance()->PlayLoopingSFX(soundGroup, source);
    _clip = _audioSource ? _audioSource->clip : nullptr;
}

void LoopingSound::Stop() {
    // The facade may be gone by now, as during shutdown.
    const Ref<SoundFacade> sound = SoundFacade::_pInstance();
    if (sound && IsSounding()) {
        sound->StopLoopingAudioByAudioSource(_audioSource);
    }
    Forget();
}

void LoopingSound::Forget() {
    _audioSource = nullptr;
    _clip = nullptr;
}

bool LoopingSound::IsSounding() const {
    // A player that has since been given another clip no longer counts as this sound.
    return _audioSource && _audioSource->IsPlaying() && _audioSource->clip == _clip;
}

Ref<AudioSource> LoopingSound::Source() const {
    return IsSounding() ? _audioSource : nullptr;
}
