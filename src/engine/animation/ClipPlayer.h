#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

#include <map>

namespace engine {

/// Plays one `AnimationClip` at a time on its object. A clip is known by the name of its file; an empty name means the
/// default clip, and an unknown one is harmless. Switching the object off stops it.
class ClipPlayer : public Animated {
    ENGINE_TYPE(ClipPlayer, Animated)

public:
    const Ref<AnimationClip>& DefaultClip() const { return _defaultClip; }
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    float Length(std::string_view name = {}) const;

    /// Plays on from the clip's time and at its speed, in place of any other. False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Leaves the objects as they are, and rewinds the clip that was playing.
    void Stop();
    /// Sets all clips back to their start.
    void Rewind();
    /// Applies the playing clip at once.
    void Sample();
    /// Stops, and poses the objects as the default clip begins.
    void ShowFirstFrame();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const;

    /// 0 holds the clip; a negative speed runs it back from its end.
    void SetSpeed(std::string_view name, float speed);
    float Speed(std::string_view name = {}) const;
    void SetNormalisedTime(std::string_view name, float time);
    float NormalisedTime(std::string_view name = {}) const;

private:
    /// What the player keeps for each of its clips.
    struct Playback {
        BoundClip clip;
        float time = 0;
        float speed = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    void PlayFromStart(const std::string& name);
    const AnimationClip* FindClip(std::string_view name) const;
    Playback* FindPlayback(std::string_view name) const;

    Ref<AnimationClip> _defaultClip;
    std::vector<Ref<AnimationClip>> _clips;
    bool _playsOnEnable = false;

    mutable std::map<const AnimationClip*, Playback> _playbacks;
    Playback* _playing = nullptr;
};

} // namespace engine
