/*
 * Plays music on two looping players, each with its own volume parameter in the mixer. A new piece
 * goes to a track that is not current, and the levels then move either gradually, through
 * StartFade and repeated calls of Update, or at once through Settle. Update and Settle tell the
 * rising track from the falling one by `_currentMusicState`, so that has to be changed before the
 * levels are touched.
 */
#include "shell/sound/SoundFacadeMusic.h"

#include "engine/audio/AudioSource.h"
#include "foundation/math/Easing.h"

namespace {

Ref<AudioSource> MakePlayer(std::string name, SceneObject& parent, AudioMixerGroup* output) {
    const Ref<AudioSource> player = SceneObject::Create(std::move(name), &parent)->AddComponent<AudioSource>();
    player->isLooping = true;
    player->output = output;
    return player;
}

} // namespace

SoundFacadeMusic::SoundFacadeMusic(SceneObject& parent, AudioMixer& mixer, AudioMixerGroup* output1,
                                   AudioMixerGroup* output2)
    : _mixer(&mixer),
      _tracks{Track{EMUSIC_STATE::TRACK1, MIXER_PARAM_MUSIC1_VOL, MakePlayer("Music1", parent, output1)},
              Track{EMUSIC_STATE::TRACK2, MIXER_PARAM_MUSIC2_VOL, MakePlayer("Music2", parent, output2)}} {
    // No track matches NONE, so both go to MIN_DB and are stopped.
    Settle();
}

bool SoundFacadeMusic::IsMuted() const {
    return _tracks[0].player->isMuted || _tracks[1].player->isMuted;
}

// Works on the players and leaves the mixer levels alone, so a fade runs on beneath the silence.
void SoundFacadeMusic::SetMuted(bool isMuted) {
    for (const Track& track : _tracks) {
        track.player->isMuted = isMuted;
    }
}

void SoundFacadeMusic::Play(const SoundFacadeMusicInfo& group, float crossFadeTime, bool allowRetrigger) {
    // Groups are compared by address, so asking again for the current one leaves it running from
    // where it is.
    if (&group == _currentMusicGroup && !allowRetrigger) {
        return;
    }
    // From NONE the first piece takes track 1, the next one track 2, and so on in turn.
    const Track& next = _currentMusicState == EMUSIC_STATE::TRACK1 ? _tracks[1] : _tracks[0];
    _currentMusicGroup = &group;
    _currentMusicState = next.state;
    if (crossFadeTime != 0) {
        StartFade(crossFadeTime);
    } else {
        Settle();
    }
    // If an earlier fade still has this player sounding, its old piece gives way here.
    next.player->clip = group.GetClip();
    next.player->pan = group.pan;
    next.player->SetVolume(group.volume);
    next.player->Play();
}

void SoundFacadeMusic::FadeOut(float fadeTime) {
    // Music on its way out is current no longer, so that it can be asked for again before the fade is over.
    _currentMusicGroup = nullptr;
    // With NONE neither track counts as rising, so whatever is sounding falls to MIN_DB.
    _currentMusicState = EMUSIC_STATE::NONE;
    if (fadeTime != 0) {
        StartFade(fadeTime);
    } else {
        Settle();
    }
}

void SoundFacadeMusic::Update() {
    if (!_isMusicFading) {
        return;
    }
    const float elapsed = Time::UnscaledNow() - _musicFadeStartTime;
    if (elapsed >= _musicFadeDuration) {
        _isMusicFading = false;
        // Sets the exact end levels and stops the player that has faded out, which would otherwise
        // loop on unheard.
        Settle();
        return;
    }
    // Rising fast and falling slowly keeps the sum of both tracks from dipping.
    for (const Track& track : _tracks) {
        const bool isRising = track.state == _currentMusicState;
        const Easing::EaseType curve = isRising ? Easing::EaseType::EaseOutCircle : Easing::EaseType::EaseInCircle;
        const float target = isRising ? MAX_DB : MIN_DB;
        // Halfway from -80 to 0 dB the circular curves put the rising and the falling track both
        // near -10.7 dB, where straight lines would have both at -40.
        _mixer->SetVolume(track.volumeParameter,
                          Easing::Ease(curve, elapsed, _musicFadeDuration, track.fadeStartDB, target));
    }
}

void SoundFacadeMusic::StartFade(float duration) {
    _isMusicFading = true;
    _musicFadeStartTime = Time::UnscaledNow();
    _musicFadeDuration = duration;
    for (Track& track : _tracks) {
        // Starting from the level of the moment lets a new fade take over from an unfinished one
        // without a jump.
        track.fadeStartDB = _mixer->GetVolume(track.volumeParameter).value_or(MIN_DB);
    }
}

void SoundFacadeMusic::Settle() {
    for (const Track& track : _tracks) {
        const bool isCurrent = track.state == _currentMusicState;
        _mixer->SetVolume(track.volumeParameter, isCurrent ? MAX_DB : MIN_DB);
        if (!isCurrent) {
            // Play sets the group's volume again before this player is next heard.
            track.player->SetVolume(0);
            track.player->Stop();
        }
    }
}
