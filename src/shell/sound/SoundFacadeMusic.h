#pragma once

#include "shell/sound/SoundFacadeInfo.h"

#include <array>

namespace engine {
class AudioSource;
}

/// The sound facade's two music tracks, which take turns so that one piece can fade into the next.
class SoundFacadeMusic {
public:
    /// Which track carries the current music.
    enum class EMUSIC_STATE { NONE, TRACK1, TRACK2 };

    static constexpr const char* MIXER_PARAM_MUSIC1_VOL = "Music1Volume";
    static constexpr const char* MIXER_PARAM_MUSIC2_VOL = "Music2Volume";

    /// Makes the two players under `parent`, and silences both tracks.
    SoundFacadeMusic(SceneObject& parent, AudioMixer& mixer, AudioMixerGroup* output1, AudioMixerGroup* output2);

    bool IsMuted() const;
    void SetMuted(bool isMuted);
    void Play(const SoundFacadeMusicInfo& group, float crossFadeTime, bool allowRetrigger);
    void FadeOut(float fadeTime);
    /// Advances a running fade, in unscaled time.
    void Update();

private:
    /// One player, and the mixer parameter that it is faded by.
    struct Track {
        EMUSIC_STATE state = EMUSIC_STATE::NONE;
        const char* volumeParameter = nullptr;
        Ref<AudioSource> player;
        float fadeStartDB = MIN_DB;
    };

    void StartFade(float duration);
    /// Puts the current track at full level, and stops any other.
    void Settle();

    Ref<AudioMixer> _mixer;
    std::array<Track, 2> _tracks;
    EMUSIC_STATE _currentMusicState = EMUSIC_STATE::NONE;
    const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;
    bool _isMusicFading = false;
    float _musicFadeStartTime = 0;
    float _musicFadeDuration = 0;
};
