/*
 * Moves one state through time and turns it into movement and events. `Advance` comes first in a
 * frame: it refreshes the weights, one for each motion in list order, and the time, in which 1 is
 * one whole pass. `SamplePose`, `ApplyClips` and `SendEvents` then only read these, and do nothing
 * before the first `Advance`, as there are no weights yet.
 */
#include "engine/animation/graph/StatePlayback.h"

#include <algorithm>

namespace engine {
namespace {

/// The length of a state without a clip.
constexpr float EMPTY_LENGTH = 1;

} // namespace

StatePlayback::StatePlayback(const GraphState& state, float normalisedTime)
    : _state(&state), _time(normalisedTime), _previousTime(normalisedTime) {}

void StatePlayback::Advance(const Animator& animator, float seconds) {
    _previousTime = _time;
    // A released playback still weighs once if it has no weights, or it would have nothing to
    // show.
    if (!_isReleased || _weights.empty()) {
        _state->Weigh(animator, _weights);
    }
    if (!_isReleased && !_state->timeParameter.empty()) {
        _time = animator.GetFloat(_state->timeParameter);
        return;
    }
    float length = 0;
    for (std::size_t index = 0; index < _weights.size(); ++index) {
        length += _weights[index] * _state->motions.list[index].Length();
    }
    // Weights 0.25 and 0.75 on clips of 1 s and 2 s make a length of 1.75 s, so 0.35 s at speed 1
    // add 0.2.
    _time += seconds * _state->speed / (length > 0 ? length : EMPTY_LENGTH);
}

bool StatePlayback::SamplePose(const Skeleton& skeleton, Pose& pose, Pose& scratch) const {
    const float phase = _state->isLooping ? Math::Repeat(_time, 1) : Math::Clamp01(_time);
    float total = 0;
    for (std::size_t index = 0; index < _weights.size(); ++index) {
        const Motion& motion = _state->motions.list[index];
        if (motion.modelClip == nullptr || _weights[index] <= 0) {
            continue;
        }
        const bool isFirst = total == 0;
        total += _weights[index];
        skeleton.Sample(*motion.modelClip, phase * motion.Length(), isFirst ? pose : scratch);
        for (std::size_t bone = 0; !isFirst && bone < pose.size(); ++bone) {
            // A running mean: weights 0.2, 0.3 and 0.5 blend the second motion in by 0.6 and the
            // third by 0.5, so no later pass has to normalise.
            pose[bone].BlendTowards(scratch[bone], _weights[index] / total);
        }
    }
    return total > 0;
}

void StatePlayback::ApplyClips(Animator& animator, float weight) const {
    if (std::ranges::all_of(_state->motions.list, &Motion::modelClip)) {
        return;
    }
    // A copy, because a track that switches an object may end this playback through that object's callbacks.
    const StatePlayback playback = *this;
    float total = 0;
    for (std::size_t index = 0; index < playback._weights.size(); ++index) {
        const Motion& motion = playback._state->motions.list[index];
        const float share = playback._weights[index];
        if (motion.clip && share > 0) {
            total += share;
            animator.Bound(*motion.clip).Apply(playback._time * motion.Length(), weight * share / total);
        }
    }
}

void StatePlayback::SendEvents(Animator& animator) const {
    if (_weights.empty()) {
        return;
    }
    const Motion& motion = _state->motions.list[std::ranges::max_element(_weights) - _weights.begin()];
    if (!motion.clip) {
        return;
    }
    // A clip that is only events at time 0 has no length, and still has to pass them.
    const float length = motion.Length() > 0 ? motion.Length() : EMPTY_LENGTH;
    // The times are not wrapped, so a loop's end lies inside the span: 0.9 to 1.1 of a 2 s clip is
    // 1.8 to 2.2.
    animator.Bound(*motion.clip).SendEvents(_previousTime * length, _time * length);
}

} // namespace engine
