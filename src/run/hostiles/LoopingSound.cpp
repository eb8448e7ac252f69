/*
 * Keeps the one looping source it started, so that Stop can end exactly that source.
 */
#include "run/hostiles/LoopingSound.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundFacade.h"

void LoopingSound::Start(std::string_view soundGroup, Transform& source) {
    if (!_audioSource) {
        _audioSource = SoundFacade::_pInstance()->PlayLoopingSFX(soundGroup, source);
    }
}

void LoopingSound::Stop() {
    // The handle is let go first, even when no facade is left to stop the source.
    const Ref<AudioSource> source = std::exchange(_audioSource, nullptr);
    if (const Ref<SoundFacade> sound = source ? SoundFacade::_pInstance() : nullptr) {
        sound->StopLoopingAudioByAudioSource(source);
    }
}
