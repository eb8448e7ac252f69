#pragma once

#include "engine/animation/ClipTrack.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Binding.h"

namespace engine {

/// The tracks of a clip. In content: {"path/Type.field": keys, "path/Type.field.x": keys}.
struct ClipTracks {
    ENGINE_STRUCT(ClipTracks)

    std::vector<ClipTrack> list;
};

/// A call that a clip makes as it passes a moment. In content: [time, "path/Type.Method(argument)"].
struct ClipEvent {
    ENGINE_STRUCT(ClipEvent)

    float time = 0;
    std::string call;
};

/// Values of fields over time, and calls, for an object and those below it. See docs/engine/motion.md.
class AnimationClip : public Record {
    ENGINE_TYPE(AnimationClip, Record)

public:
    /// Seconds. Unless the record gives it, the time of the last key or event.
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks.list; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    void OnLoaded() override;

private:
    float _length = 0;
    bool _isLooping = false;
    ClipTracks _tracks;
    std::vector<ClipEvent> _events;
};

/// A clip whose addresses have been looked up below one object. What they do not find is logged and left out.
class BoundClip {
public:
    BoundClip(const AnimationClip& clip, SceneObject& root);

    const AnimationClip& Clip() const { return *_clip; }
    /// `time` is in seconds, and wraps round in a looping clip.
    void Apply(float time, float weight = 1) const;
    /// Makes the calls from one time up to, but not at, another. The end of a clip that does not loop counts as passed.
    void SendEvents(float from, float to) const;

private:
    /// What a track writes to.
    struct Target {
        const ClipTrack* track = nullptr;
        Ref<Object> object;
        Vector4 rest;
    };

    /// An event with its receiver.
    struct Call {
        float time = 0;
        Binding binding;
    };

    bool Passes(float moment, float from, float to) const;

    const AnimationClip* _clip;
    std::vector<Target> _targets;
    std::vector<Call> _calls;
};

} // namespace engine
