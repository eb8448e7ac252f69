/*
 * Keeps a time and a speed for each clip and plays one of them at a time. Lookups by name go
 * through `FindClip`, and `FindPlayback` binds a clip to the owner the first time its playback is
 * asked for. `Advance` moves the playing clip on, applies it and sends the events it passed. Times
 * are not wrapped here, so in a looping clip they run beyond the length or below 0.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/reflect/Describe.h"

namespace engine {

// The "Play" that content can call is `PlayFromStart`, which restarts a clip that is already
// playing; `Play` in code lets it run on.
ENGINE_DESCRIBE(ClipPlayer, type) {
    type.Field("clip", &ClipPlayer::_defaultClip)
        .Field("clips", &ClipPlayer::_clips)
        .Field("playOnEnable", &ClipPlayer::_playsOnEnable)
        .Method("Play", &ClipPlayer::PlayFromStart)
        .Method("Stop", &ClipPlayer::Stop);
}

float ClipPlayer::Length(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip != nullptr ? clip->Length() : 0;
}

bool ClipPlayer::Play(std::string_view name) {
    Playback* playback = FindPlayback(name);
    if (playback == nullptr) {
        return false;
    }
    if (playback != _playing) {
        Stop();
        _playing = playback;
        // A clip that runs back from 0 would be over at once, so it begins at its end.
        if (playback->speed < 0 && playback->time <= 0) {
            playback->time = playback->clip.Clip().Length();
        }
    }
    return true;
}

void ClipPlayer::Stop() {
    if (_playing != nullptr) {
        _playing->time = 0;
        _playing = nullptr;
    }
}

void ClipPlayer::Rewind() {
    for (auto& [clip, playback] : _playbacks) {
        playback.time = 0;
    }
}

void ClipPlayer::Sample() {
    if (_playing != nullptr) {
        _playing->clip.Apply(_playing->time);
    }
}

void ClipPlayer::ShowFirstFrame() {
    // `Play` goes on from the clip's kept time, so the times must be cleared first.
    Rewind();
    Play();
    Sample();
    Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return _playing != nullptr && &_playing->clip.Clip() == FindClip(name);
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    if (Playback* playback = FindPlayback(name)) {
        playback->speed = speed;
    }
}

float ClipPlayer::Speed(std::string_view name) const {
    const Playback* playback = FindPlayback(name);
    return playback != nullptr ? playback->speed : 0;
}

void ClipPlayer::SetNormalisedTime(std::string_view name, float time) {
    if (Playback* playback = FindPlayback(name)) {
        playback->time = time * Length(name);
    }
}

float ClipPlayer::NormalisedTime(std::string_view name) const {
    const float length = Length(name);
    // A length above 0 means that the clip exists, so the playback is not null. After 5 seconds, a
    // looping clip of length 2 gives 2.5.
    return length > 0 ? FindPlayback(name)->time / length : 0;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    // A clip held while just the component was disabled is still playing and goes on from its
    // time.
    if (_playsOnEnable && !IsPlaying()) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    if (!Owner().IsActiveInHierarchy()) {
        Stop();
    }
}

void ClipPlayer::Advance(float seconds) {
    if (_playing == nullptr) {
        return;
    }
    const BoundClip& bound = _playing->clip;
    const float from = _playing->time;
    const float to = from + seconds * _playing->speed;
    // At speed 0 neither side holds, so a held clip does not end and is applied again each frame.
    const bool hasReachedEnd = (to > from && to >= bound.Clip().Length()) || (to < from && to <= 0);

    // The player's own state comes first, so that an event may start the next clip.
    _playing->time = to;
    // `Stop` clears the time and `_playing`, hence the copies above. With length 1, a step from
    // 0.95 to 1.05 stops the clip, yet still applies its end and sends its last events.
    if (hasReachedEnd && !bound.Clip().IsLooping()) {
        Stop();
    }
    bound.Apply(to);
    bound.SendEvents(from, to);
}

void ClipPlayer::PlayFromStart(const std::string& name) {
    // Without this, `Play` would do nothing for the clip that is already playing.
    Stop();
    Play(name);
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    if (_defaultClip && (name.empty() || _defaultClip->Name() == name)) {
        return _defaultClip;
    }
    for (const Ref<AnimationClip>& clip : _clips) {
        if (clip && (name.empty() || clip->Name() == name)) {
            return clip;
        }
    }
    return nullptr;
}

ClipPlayer::Playback* ClipPlayer::FindPlayback(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    if (clip == nullptr) {
        return nullptr;
    }
    // `_playing` points into this map, whose entries stay in place as others are added.
    auto known = _playbacks.find(clip);
    if (known == _playbacks.end()) {
        known = _playbacks.emplace(clip, Playback{BoundClip(*clip, Owner())}).first;
    }
    return &known->second;
}

} // namespace engine
