#pragma once

#include "engine/animation/graph/GraphState.h"
#include "engine/animation/graph/Skeleton.h"

namespace engine {

/// One visit to a state: how far it has played, and the shares of its motions.
class StatePlayback {
public:
    StatePlayback(const GraphState& state, float normalisedTime);

    const GraphState& State() const { return *_state; }
    AnimatorStateInfo Info() const { return {_state->name, _state->fullPathHash, _time}; }

    /// Reads the blend parameters, and moves on in time.
    void Advance(const Animator& animator, float seconds);
    /// Stops listening to the parameters, which from now on are meant for the next state.
    void Release() { _isReleased = true; }

    /// False, with `pose` untouched, when the state has no skeletal clip. `scratch` saves an allocation.
    bool SamplePose(const Skeleton& skeleton, Pose& pose, Pose& scratch) const;
    void ApplyClips(Animator& animator, float weight) const;
    /// Those that the last `Advance` passed, in the motion with the largest share.
    void SendEvents(Animator& animator) const;

private:
    const GraphState* _state;
    float _time;
    float _previousTime;
    bool _isReleased = false;
    std::vector<float> _weights;
};

} // namespace engine
