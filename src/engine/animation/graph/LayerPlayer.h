#pragma once

#include "engine/animation/graph/AnimatorGraph.h"
#include "engine/animation/graph/StatePlayback.h"

namespace engine {

/// Runs one layer of an animator's graph: picks its state, cross-fades, and poses the layer's bones.
class LayerPlayer {
public:
    LayerPlayer(const GraphLayer& layer, int index);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Math::Clamp01(weight); }
    bool IsInTransition() const { return _leaving.has_value(); }
    AnimatorStateInfo CurrentState() const { return _leaving ? _leaving->Info() : _playing.Info(); }
    AnimatorStateInfo NextState() const { return _leaving ? _playing.Info() : AnimatorStateInfo(); }

    /// Back to the first state, without telling any behaviour.
    void Reset();
    void Play(std::string_view state, float normalisedTime);

    /// Takes at most one transition, moves on in time, and applies the property clips.
    void Advance(Animator& animator, float seconds);
    /// Lays this layer over the pose of those beneath it.
    void BlendInto(const Skeleton& skeleton, Pose& pose);
    /// Sends the clip events and state exits that `Advance` has passed.
    void Notify(Animator& animator);

private:
    void TakeTransition(Animator& animator);
    const GraphState* SelectedState(const Animator& animator);
    void Enter(const GraphState& state, float fade, float normalisedTime = 0);
    void EndFade();
    float FadeProgress() const { return _leaving ? Math::Clamp01(_fadeTime / _fadeLength) : 1; }

    const GraphLayer& _layer;
    int _index;
    float _weight;
    std::optional<int> _selectedId;

    StatePlayback _playing;
    std::optional<StatePlayback> _leaving;
    float _fadeTime = 0;
    float _fadeLength = 0;
    /// Whether the layer has played since it was reset; until then there is nothing to fade from.
    bool _hasPlayed = false;
    std::vector<StatePlayback> _exited;

    std::vector<int> _maskedNodes;
    /// What the layer showed last.
    Pose _pose;
    /// When a cross-fade is interrupted, the next one starts from the pose of that moment. Otherwise empty.
    Pose _frozenPose;
    Pose _leavingPose;
    Pose _scratch;
};

} // namespace engine
