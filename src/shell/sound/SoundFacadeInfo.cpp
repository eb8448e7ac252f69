/*
 * Turns the set-up data of channels, music and effects into what a player needs: mixer levels, a
 * clip and a pitch. The ENGINE_DESCRIBE blocks name the fields for the engine; the channel's
 * `audioMixer`, its mute flag and the position in a clip sequence are left out, being filled in at
 * run time. Clip and pitch are worked out on each call, so repeated requests can vary.
 */
#include "shell/sound/SoundFacadeInfo.h"

namespace {

// Needs at least one item, which is why both GetClip methods test for an empty list before they
// draw.
template <class Item>
const Item& DrawFrom(const std::vector<Item>& items) {
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

} // namespace

ENGINE_DESCRIBE(SoundFacadeChannel, type) {
    type.Field("mixer", &SoundFacadeChannel::mixer)
        .Field("mixerVolumeControlParameterName", &SoundFacadeChannel::mixerVolumeControlParameterName);
}

float SoundFacadeChannel::GetVolumeDb() const {
    // A parameter that yields no value counts as full level.
    return audioMixer->GetVolume(mixerVolumeControlParameterName).value_or(MAX_DB);
}

void SoundFacadeChannel::SetVolumeDb(float db) const {
    audioMixer->SetVolume(mixerVolumeControlParameterName, db);
}

void SoundFacadeChannel::SetVolumeScalar(float val) const {
    // A `val` of 0.5 gives -40 dB, halfway between -80 and 0.
    SetVolumeDb(Math::Lerp(MIN_DB, MAX_DB, val));
}

ENGINE_DESCRIBE(SoundFacadeMusicInfo, type) {
    type.Field("musicGroupName", &SoundFacadeMusicInfo::musicGroupName)
        .Field("audioClips", &SoundFacadeMusicInfo::audioClips)
        .Field("resourceLoadedAudioClips", &SoundFacadeMusicInfo::resourceLoadedAudioClips)
        .Field("volume", &SoundFacadeMusicInfo::volume)
        .Field("pan", &SoundFacadeMusicInfo::pan);
}

Ref<AudioClip> SoundFacadeMusicInfo::GetClip() const {
    if (!audioClips.empty()) {
        return DrawFrom(audioClips);
    }
    return resourceLoadedAudioClips.empty() ? nullptr : Resources::Load<AudioClip>(DrawFrom(resourceLoadedAudioClips));
}

ENGINE_DESCRIBE(SoundFacadeSoundEffectInfo, type) {
    using Info = SoundFacadeSoundEffectInfo;
    type.Field("soundGroupName", &Info::soundGroupName)
        .Field("audioClips", &Info::audioClips)
        .Field("playSequential", &Info::playSequential)
        .Field("mixer", &Info::mixer)
        .Field("poolPriority", &Info::poolPriority)
        .Field("volume", &Info::volume)
        .Field("pitch", &Info::pitch)
        .Field("pitchRandom", &Info::pitchRandom)
        .Field("pan", &Info::pan)
        .Field("space", &Info::space)
        .Field("reverbZoneMix", &Info::reverbZoneMix)
        .Field("dopplerLevel", &Info::dopplerLevel)
        .Field("minDistance", &Info::minDistance)
        .Field("spread", &Info::spread)
        .Field("maxDistance", &Info::maxDistance);
}

Ref<AudioClip> SoundFacadeSoundEffectInfo::GetClip() {
    if (audioClips.empty()) {
        return nullptr;
    }
    if (playSequential) {
        // The old index is used while the next one is stored, so three clips play as 0, 1, 2 and
        // then 0 again.
        return audioClips[std::exchange(_clipIndex, (_clipIndex + 1) % audioClips.size())];
    }
    return DrawFrom(audioClips);
}

float SoundFacadeSoundEffectInfo::_pPitch() const {
    // A pitch of 1 with a `pitchRandom` of 0.1 lands between 0.9 and 1.1.
    return pitch + Random::Range(-pitchRandom, pitchRandom);
}
