/*
 * Runs music and sound effects from one object that outlives scene changes. The instance comes
 * from a prefab when first needed, and Initialise builds two pools of players, the music tracks
 * and the name lookups; until then requests to play find no entry. A request for an effect is
 * resolved from spawn behaviour to sound group to channel, then goes to the one-shot or the
 * looping pool for a player. Each frame advances the music, the effect fade and the pools, and
 * each late frame moves the listener. Overall mute choices are kept in the store.
 */
#include "shell/sound/SoundFacade.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Store.h"
#include "shell/sound/SoundFacadeMusic.h"
#include "shell/sound/SoundFacadePool.h"
#include "shell/sound/SoundSpawnBehaviours.h"

#include <algorithm>

namespace {

constexpr std::string_view LOG_TAG = "[SoundFacade] ";
constexpr std::string_view GAME_CHANNEL = "Game";
constexpr float SFX_FADE_DB_PER_SECOND = 80;

// Gives the entry itself, not a copy, or null after logging an error. The kind only serves the
// message.
template <class Entry>
Entry* LookUp(const std::map<std::string_view, Entry*>& entries, std::string_view name, std::string_view kind) {
    const auto entry = entries.find(name);
    if (entry == entries.end()) {
        Log::Error("{}There is no {} '{}'", LOG_TAG, kind, name);
        return nullptr;
    }
    return entry->second;
}

} // namespace

ENGINE_DESCRIBE(SoundFacade, type) {
    type.Field("audioMixer", &SoundFacade::audioMixer)
        .Field("mixerMusicMaster", &SoundFacade::mixerMusicMaster)
        .Field("mixerMusicTrack1", &SoundFacade::mixerMusicTrack1)
        .Field("mixerMusicTrack2", &SoundFacade::mixerMusicTrack2)
        .Field("sfxMixerChannels", &SoundFacade::sfxMixerChannels)
        .Field("oneShotPoolSize", &SoundFacade::oneShotPoolSize)
        .Field("loopingPoolSize", &SoundFacade::loopingPoolSize)
        .Field("music", &SoundFacade::music)
        .Field("soundEffectGroups", &SoundFacade::soundEffectGroups)
        .Field("debugReportPoolStatus", &SoundFacade::debugReportPoolStatus);
}

Ref<SoundFacade> SoundFacade::_pInstance() {
    // Once the facade has been destroyed no new one is made, so a late call during shutdown gets
    // null instead of bringing it back.
    if (!_instance && !_hasEnded) {
        if (const Ref<SoundFacade> original = Resources::Load<SoundFacade>(NAME_PREFAB_SOUNDFACADE)) {
            // The result is not needed here, because OnCreate of the new object sets the instance.
            Instantiate(*original);
        }
    }
    return _instance;
}

SoundFacade::SoundFacade() = default;
SoundFacade::~SoundFacade() = default;

// Start-up and frames

void SoundFacade::OnCreate() {
    if (_instance) {
        Log::Info("sound facade facade already exists, destroy this new one. ");
        // The whole object goes, not just this component. The facade that was created first stays.
        Destroy(&Owner());
        return;
    }
    _instance = this;
    InitialisationObject::OnCreate();
    Owner().KeepAcrossScenes();
}

void SoundFacade::OnDestroy() {
    // Only the end of the real instance counts; a duplicate that is destroyed must not stop the
    // instance from being used.
    _hasEnded = _hasEnded || _instance == this;
    InitialisationObject::OnDestroy();
}

void SoundFacade::startInitialising() {
    // A duplicate among the start-up jobs is on its way out, and must not touch the shared mixer.
    if (_instance == this) {
        Initialise();
    }
    // A duplicate reports this as well, so its job does not stay open.
    _currentState = InitialisationState::FINISHED;
}

// Runs once; later calls return at once, so it does not matter whether start-up or a caller comes
// first.
void SoundFacade::Initialise() {
    if (_initialised) {
        return;
    }
    Log::Info("Initialising Sound Facade");
    // Requests look behaviours up by name, so these have to be registered before the first sound.
    SoundSpawnBehaviourRegistrar::Register();
    _oneShotPool = std::make_unique<SoundFacadePool>(oneShotPoolSize, "OneShot", Owner());
    _loopingPool = std::make_unique<SoundFacadePool>(loopingPoolSize, "Looping", Owner());
    _musicTracks = std::make_unique<SoundFacadeMusic>(Owner(), *audioMixer, mixerMusicTrack1, mixerMusicTrack2);
    const Ref<SceneObject> listener = Owner().Find("Listener");
    // Reuses the object called Listener if there is one, else creates it under this object, and
    // adds the audio listener only where it is lacking.
    _listener = (listener ? listener : SceneObject::Create("Listener", &Owner()))->GetOrAddComponent<AudioListener>();
    CheckMusicMixers();
    FillLookups();
    // Must come before the lines below: until it is set, FindChannel gives null, so the volume
    // would read as MAX_DB, and the stored music mute would not reach the tracks.
    _initialised = true;

    _sfxFadeStartDB = GetSFXChannelVolumeDB(GAME_CHANNEL);
    // Anything but a stored 1 means unmuted. The setter writes the same choice back.
    _pMusicMuted(Store::GetInt(PLAYERPREFS_SOUNDFACADE_MUSIC_MUTED) == 1);
    _pSoundFXMuted(Store::GetInt(PLAYERPREFS_SOUNDFACADE_SFX_MUTED) == 1);
}

// Only reports what is unset; initialisation goes on.
void SoundFacade::CheckMusicMixers() const {
    const auto check = [](const AudioMixerGroup* group, std::string_view field) {
        if (group == nullptr) {
            Log::Error("{} has not been set on SoundFacade", field);
        }
    };
    check(mixerMusicTrack1, "mixerMusicTrack1");
    check(mixerMusicTrack2, "mixerMusicTrack2");
    check(mixerMusicMaster, "mixerMusicMaster");
}

// The lookups point into the three lists, so these must not grow or be reordered afterwards. If
// two entries share a name, the later one is found.
void SoundFacade::FillLookups() {
    for (SoundFacadeMusicInfo& group : music) {
        _musicLookup[group.musicGroupName] = &group;
    }
    for (SoundFacadeSoundEffectInfo& group : soundEffectGroups) {
        _sfxLookup[group.soundGroupName] = &group;
    }
    for (SoundFacadeChannel& channel : sfxMixerChannels) {
        channel.audioMixer = audioMixer;
        // Channels are keyed by their mixer's name, which is also how PlayEffect gets from a sound
        // group to its channel.
        _sfxChannels[channel.mixer->Name()] = &channel;
    }
}

void SoundFacade::OnFrame() {
    if (!_initialised) {
        return;
    }
    _musicTracks->Update();
    if (_isSFXFading) {
        UpdateSFXFade();
    }
    _oneShotPool->UpdateUsedElements();
    _loopingPool->UpdateUsedElements();
    // Resets the switch as it reads it, so each time it is set gives one report.
    if (std::exchange(debugReportPoolStatus, false)) {
        Log::Info(_oneShotPool->ReportPools());
    }
}

void SoundFacade::OnLateFrame() {
    if (!_initialised) {
        return;
    }
    _oneShotPool->LateUpdateUsedElements();
    _loopingPool->LateUpdateUsedElements();
    // The pose is copied instead of making the listener a child of the target, so it remains under
    // the facade's object. Without a target it stays where it was last put.
    if (_audioListenerFollowTransform) {
        _listener->GetTransform().SetPosition(_audioListenerFollowTransform->Position());
        _listener->GetTransform().SetRotation(_audioListenerFollowTransform->Rotation());
    }
}

void SoundFacade::MakeAudioListenerTrackTransform(Transform* followTarget) {
    _audioListenerFollowTransform = followTarget;
}

// Music

bool SoundFacade::_pMusicMuted() const {
    return _initialised && _musicTracks->IsMuted();
}

void SoundFacade::SetMusicMutedWithoutSaving(bool isMuted) {
    // Before initialisation there are no tracks to mute, and the request is dropped.
    if (_initialised) {
        _musicTracks->SetMuted(isMuted);
    }
}

void SoundFacade::_pMusicMuted(bool isMuted) {
    SetMusicMutedWithoutSaving(isMuted);
    // Saved even before initialisation, when the line above has no effect; Initialise then reads
    // the choice and applies it.
    Store::SetInt(PLAYERPREFS_SOUNDFACADE_MUSIC_MUTED, isMuted ? 1 : 0);
}

void SoundFacade::PlayMusic(std::string_view soundGroupID, float crossFadeTime, bool allowRetrigger) {
    // The lookup is filled only after the tracks exist, so a group that is found also means there
    // are tracks to play it. Before that, the call ends in a logged error.
    if (const SoundFacadeMusicInfo* group = LookUp(_musicLookup, soundGroupID, "music group")) {
        _musicTracks->Play(*group, crossFadeTime, allowRetrigger);
    }
}

void SoundFacade::FadeMusicOut(float fadeTime) {
    if (_initialised) {
        _musicTracks->FadeOut(fadeTime);
    }
}

// Effect channels

bool SoundFacade::_pSoundFXMuted() const {
    // One muted channel is enough, so this can be true after SetSFXChannelMute on a single
    // channel.
    return std::any_of(sfxMixerChannels.begin(), sfxMixerChannels.end(),
                       [](const SoundFacadeChannel& channel) { return channel._pMuted(); });
}

void SoundFacade::_pSoundFXMuted(bool isMuted) {
    for (SoundFacadeChannel& channel : sfxMixerChannels) {
        channel._pMuted(isMuted);
    }
    Store::SetInt(PLAYERPREFS_SOUNDFACADE_SFX_MUTED, isMuted ? 1 : 0);
}

// Null both before initialisation, without a message, and for an unknown name, with an error. The
// channel operations rely on this as their only check.
SoundFacadeChannel* SoundFacade::FindChannel(std::string_view name) const {
    return _initialised ? LookUp(_sfxChannels, name, "effect channel") : nullptr;
}

void SoundFacade::SetSFXChannelVolumeDB(std::string_view channelName, float db) {
    if (const SoundFacadeChannel* channel = FindChannel(channelName)) {
        channel->SetVolumeDb(db);
    }
}

void SoundFacade::SetSFXChannelVolumeScalar(std::string_view channelName, float val) {
    if (const SoundFacadeChannel* channel = FindChannel(channelName)) {
        channel->SetVolumeScalar(val);
    }
}

void SoundFacade::SetSFXChannelMute(std::string_view channelName, bool val) {
    if (SoundFacadeChannel* channel = FindChannel(channelName)) {
        channel->_pMuted(val);
        // Players that are already in use have to be told too, in both pools, for the change to be
        // heard at once.
        _oneShotPool->UpdateMuteStates(channel->mixer, val);
        _loopingPool->UpdateMuteStates(channel->mixer, val);
    }
}

float SoundFacade::GetSFXChannelVolumeDB(std::string_view channelName) const {
    const SoundFacadeChannel* channel = FindChannel(channelName);
    // An unknown channel reads as full volume, and in the query below as unmuted.
    return channel != nullptr ? channel->GetVolumeDb() : MAX_DB;
}

bool SoundFacade::GetSFXChannelMute(std::string_view channelName) const {
    const SoundFacadeChannel* channel = FindChannel(channelName);
    return channel != nullptr && channel->_pMuted();
}

bool SoundFacade::GetSFXChannelMute(const AudioMixerGroup& group) const {
    return GetSFXChannelMute(group.Name());
}

// The level to return to is taken only when the channel rests at its raised level. From -6 dB, the
// first call stores -6; a second call on the way down leaves that alone, and FadeSFXIn climbs back
// to -6 from wherever the fade has got to.
void SoundFacade::FadeSFXOut() {
    // Mid-fade, or faded out, the channel is not at the level to come back to.
    if (!_isSFXFading && _isSFXFadingUp) {
        _sfxFadeStartDB = GetSFXChannelVolumeDB(GAME_CHANNEL);
    }
    _isSFXFading = true;
    _isSFXFadingUp = false;
}

// Harmless when the channel is already at its level: the next update finds nothing to move and
// ends the fade.
void SoundFacade::FadeSFXIn() {
    _isSFXFading = true;
    _isSFXFadingUp = true;
}

void SoundFacade::UpdateSFXFade() {
    const float target = _isSFXFadingUp ? _sfxFadeStartDB : MIN_DB;
    // Unscaled time keeps the fade going while the game is paused or slowed. At 80 dB a second, a
    // frame of 0.02 s moves the volume by 1.6 dB.
    const float step = SFX_FADE_DB_PER_SECOND * Time::UnscaledDelta();
    const float volume = Math::MoveTowards(GetSFXChannelVolumeDB(GAME_CHANNEL), target, step);
    SetSFXChannelVolumeDB(GAME_CHANNEL, volume);
    // An exact comparison, so the fade goes on until a step lands on the target itself.
    _isSFXFading = volume != target;
}

// Playing and stopping effects

Ref<AudioSource> SoundFacade::HandleOneShotCreation(std::string_view soundGroupID, Transform* followTarget,
                                                    Vector3 location, const SoundOptions& options) {
    // Noted for every request, even one that ends up without a sound.
    _lastOneShotFrame = Time::FrameCount();
    // An unknown behaviour is turned down quietly here, while the looping form logs an error.
    if (!SoundSpawnBehaviourBase::Find(options.spawnBehaviour)) {
        return nullptr;
    }
    return PlayEffect(false, soundGroupID, followTarget, location, options);
}

Ref<AudioSource> SoundFacade::HandleLoopingCreation(std::string_view soundGroupID, Transform* followTarget,
                                                    Vector3 location, const SoundOptions& options) {
    if (!SoundSpawnBehaviourBase::Find(options.spawnBehaviour)) {
        Log::Error("{}There is no spawn behaviour '{}'", LOG_TAG, options.spawnBehaviour);
        return nullptr;
    }
    return PlayEffect(true, soundGroupID, followTarget, location, options);
}

Ref<AudioSource> SoundFacade::PlayEffect(bool isLooping, std::string_view soundGroupID, Transform* followTarget,
                                         Vector3 location, const SoundOptions& options) {
    // This comes before the pools are touched: until Initialise has filled the lookup no group is
    // found, so the pools below exist whenever they are reached.
    SoundFacadeSoundEffectInfo* group = LookUp(_sfxLookup, soundGroupID, "sound group");
    if (group == nullptr) {
        return nullptr;
    }
    const SoundFacadeChannel* channel = FindChannel(group->mixer ? group->mixer->Name() : "");
    if (channel == nullptr) {
        return nullptr;
    }
    SoundFacadePool& pool = isLooping ? *_loopingPool : *_oneShotPool;
    const Ref<AudioSource> player = pool.Play({.group = *group,
                                               .channel = *channel,
                                               .behaviour = SoundSpawnBehaviourBase::Find(options.spawnBehaviour),
                                               .options = options,
                                               .location = location,
                                               .followTarget = followTarget,
                                               .isLooping = isLooping});
    // Running out of players is reported for loops only; a one-shot is dropped without a message.
    // The caller gets an empty reference in both cases.
    if (!player && isLooping) {
        Log::Error("No free elements!");
    }
    return player;
}

float SoundFacade::GetFirstClipLength(std::string_view soundGroupID) const {
    const SoundFacadeSoundEffectInfo* group = LookUp(_sfxLookup, soundGroupID, "sound group");
    // Measures only the first clip, even when the group has several. An unknown group or one
    // without clips gives 0.
    return group != nullptr && !group->audioClips.empty() ? group->audioClips.front()->Length() : 0;
}

// Like the other stops by tag, clip or transform, this reaches the looping pool alone and leaves
// one-shots to play out.
void SoundFacade::StopAllLoopingAudioByGroupName(std::string_view soundGroupID) {
    if (_initialised) {
        _loopingPool->StopAllByGroupName(soundGroupID);
    }
}

void SoundFacade::StopAllLoopingAudioByTag(std::string_view tagName) {
    if (_initialised) {
        _loopingPool->StopAllByTag(tagName);
    }
}

void SoundFacade::StopAllLoopingAudioByClipName(std::string_view clipName) {
    if (_initialised) {
        _loopingPool->StopAllByClipName(clipName);
    }
}

void SoundFacade::StopAllLoopingAudioByTrackedTransform(const Transform& followTarget) {
    if (_initialised) {
        _loopingPool->StopAllByTransform(&followTarget);
    }
}

void SoundFacade::StopLoopingAudioByAudioSource(AudioSource* source) {
    if (source != nullptr) {
        // Stops the player whatever it carries by now, so a caller that holds on to one should
        // first check that it still plays its sound, as LoopingSound does.
        source->Stop();
    }
}

void SoundFacade::StopAllLoopingAudio() {
    if (_initialised) {
        _loopingPool->StopAll();
    }
}

// Finding what sounds

Ref<AudioSource> SoundFacade::GetPlayingAudioSourceByTag(std::string_view tagName) const {
    if (!_initialised) {
        return nullptr;
    }
    const Ref<AudioSource> oneShot = _oneShotPool->FindActiveAudioSourceByTag(tagName);
    // The looping pool is asked only when no one-shot matches.
    return oneShot ? oneShot : _loopingPool->FindActiveAudioSourceByTag(tagName);
}

void SoundFacade::GetAllPlayingAudioSourcesByTag(std::string_view tagName, Sources& list) const {
    list.clear();
    if (_initialised) {
        _oneShotPool->FindActiveAudioSourcesByTag(tagName, list, true);
        _loopingPool->FindActiveAudioSourcesByTag(tagName, list, false);
    }
}

Ref<AudioSource> SoundFacade::GetPlayingAudioSourceByClipName(std::string_view clipName) const {
    if (!_initialised) {
        return nullptr;
    }
    const Ref<AudioSource> oneShot = _oneShotPool->FindActiveAudioSource(clipName);
    return oneShot ? oneShot : _loopingPool->FindActiveAudioSource(clipName);
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& list) const {
    // Emptied even before initialisation, so the caller never reads results of an earlier search.
    // One-shots come first in the list, then loops.
    list.clear();
    if (_initialised) {
        _oneShotPool->FindActiveAudioSources(clipName, list);
        _loopingPool->FindActiveAudioSources(clipName, list);
    }
}
