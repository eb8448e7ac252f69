/*
 * Reads a clip from content, then binds it to the objects below a root and plays it. The two
 * reading functions fill the record, and `OnLoaded` then orders the events and settles the length.
 * A `BoundClip` points into its clip, so the clip must outlive it and its tracks must stay where
 * they are. It keeps no time of its own: callers pass the times to `Apply` and `SendEvents`.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/resources/PathResolver.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

void ReadTracks(void* value, const Reader& source) {
    std::vector<ClipTrack>& tracks = static_cast<ClipTracks*>(value)->list;
    for (const auto& [key, keys] : source.Members()) {
        // Dots before the last slash belong to the path. "Arm/Transform.position.x" gives the
        // address "Arm/Transform.position" and the part "x".
        const std::size_t fieldDot = key.find('.', key.rfind('/') + 1);
        const std::size_t partDot = fieldDot != std::string::npos ? key.find('.', fieldDot + 1) : fieldDot;
        const std::string address = key.substr(0, partDot);

        // The parts of one field share a track, so that they are written together.
        const auto known = std::ranges::find(tracks, address, &ClipTrack::Address);
        ClipTrack& track = known != tracks.end() ? *known : tracks.emplace_back(address, keys);
        track.ReadKeys(partDot != std::string::npos ? key.substr(partDot + 1) : "", keys);
    }
}

void ReadEvent(void* value, const Reader& source) {
    const std::vector<Reader> items = source.Elements();
    if (items.size() != 2) {
        source.Fail("expected [time, \"path/Type.Method\"]");
    }
    *static_cast<ClipEvent*>(value) = {items[0].AsFloat(), items[1].AsText()};
}

} // namespace

ENGINE_DESCRIBE(ClipTracks, type) {
    type.ReadWith(&ReadTracks);
}

ENGINE_DESCRIBE(ClipEvent, type) {
    type.ReadWith(&ReadEvent);
}

ENGINE_DESCRIBE(AnimationClip, type) {
    type.Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_isLooping)
        .Field("tracks", &AnimationClip::_tracks)
        .Field("events", &AnimationClip::_events);
}

void AnimationClip::OnLoaded() {
    // The length below takes the last event for the latest. Events at the same time keep their
    // order.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
    if (_length > 0) {
        return;
    }
    _length = _events.empty() ? 0 : _events.back().time;
    for (const ClipTrack& track : Tracks()) {
        _length = std::max(_length, track.EndTime());
    }
}

BoundClip::BoundClip(const AnimationClip& clip, SceneObject& root) : _clip(&clip) {
    const std::string place = fmt::format("clip \"{}\" on {}", clip.Name(), root.Path());
    for (const ClipTrack& track : clip.Tracks()) {
        if (Object* object = track.FindTarget(root)) {
            // The rest value is what the field holds now, before this binding has written to it.
            _targets.push_back({&track, object, track.Get(*object)});
        } else {
            Log::Error("{}: nothing answers to \"{}\"", place, track.Address());
        }
    }

    const PathResolver resolver(root, root);
    for (const ClipEvent& event : clip.Events()) {
        try {
            const Json call = event.call;
            _calls.push_back({event.time, ReadValue<Binding>(Reader(call, place, &resolver))});
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
}

void BoundClip::Apply(float time, float weight) const {
    const float length = _clip->Length();
    // With length 2, time 5 becomes 1 in a looping clip and 2 in any other.
    const float moment = _clip->IsLooping() && length > 0 ? Math::Repeat(time, length) : std::min(time, length);
    for (const Target& target : _targets) {
        if (target.object) {
            target.track->Apply(*target.object, moment, weight, target.rest);
        }
    }
}

void BoundClip::SendEvents(float from, float to) const {
    for (const Call& call : _calls) {
        if (Passes(call.time, from, to)) {
            call.binding.Invoke();
        }
    }
}

bool BoundClip::Passes(float moment, float from, float to) const {
    const float length = _clip->Length();
    // Running back is mirrored into running forward: with length 2, going from 1.5 to 0.5 becomes
    // going from 0.5 to 1.5.
    if (to < from) {
        moment = length - moment;
        from = length - from;
        to = length - to;
    }
    if (_clip->IsLooping() && length > 0) {
        // Compares how often the moment has come round. With length 2 and moment 0.5, going from
        // 1.9 to 2.6 gives 2 > 1. A moment at `from` counts and one at `to` does not, so adjoining
        // frames do not both send it.
        return std::ceil((to - moment) / length) > std::ceil((from - moment) / length);
    }
    // Without `from > 0`, a clip of length 0 would have ended before it began and would send
    // nothing.
    const bool hadEnded = from >= length && from > 0;
    return to > from && !hadEnded && moment >= from && (moment < to || to >= length);
}

} // namespace engine
