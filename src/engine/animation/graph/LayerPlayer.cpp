/*
 * Runs one layer's state machine, with at most two states playing: the current one and, during a
 * cross-fade, the one being left. Advance picks the state and moves time on, BlendInto lays the
 * pose over the layers beneath, and Notify tells the behaviours. Their order matters, as Advance
 * queues the exits that Notify sends, and an interrupted fade starts from the pose that BlendInto
 * left behind.
 */
#include "engine/animation/graph/LayerPlayer.h"

#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {

// The layer is held by reference and must outlive the player. It needs at least one state, which
// GraphLayer::Link ensures.
LayerPlayer::LayerPlayer(const GraphLayer& layer, int index)
    : _layer(layer), _index(index), _weight(layer.weight), _playing(layer.states.list.front(), 0) {}

void LayerPlayer::Reset() {
    _playing = StatePlayback(_layer.states.list.front(), 0);
    _leaving.reset();
    // Forgetting the id makes the selector's present value count as a change again. The weight is
    // kept.
    _selectedId.reset();
    _exited.clear();
    _hasPlayed = false;
}

void LayerPlayer::Play(std::string_view state, float normalisedTime) {
    // An unknown name is ignored; a known one is cut to without a fade.
    if (const GraphState* found = _layer.FindState(state)) {
        Enter(*found, 0, normalisedTime);
    }
}

void LayerPlayer::Advance(Animator& animator, float seconds) {
    // Comes first, so that a newly entered state already moves on by this step.
    TakeTransition(animator);
    _hasPlayed = true;
    _playing.Advance(animator, seconds);
    _fadeTime += seconds;
    if (_leaving) {
        _leaving->Advance(animator, seconds);
    }
    if (_fadeTime >= _fadeLength) {
        EndFade();
    }
    if (_weight > 0) {
        // The state being left goes first with the whole weight, then the new one with its share:
        // 0.1 s into a 0.4 s fade, a quarter.
        if (_leaving) {
            _leaving->ApplyClips(animator, _weight);
        }
        _playing.ApplyClips(animator, _weight * FadeProgress());
    }
}

void LayerPlayer::BlendInto(const Skeleton& skeleton, Pose& pose) {
    if (_weight <= 0) {
        // Dropped so that a fade interrupted later cannot freeze an outdated pose.
        _pose.clear();
        return;
    }
    if (_maskedNodes.empty()) {
        // Looked up once and kept, so later calls must bring the same skeleton.
        _maskedNodes = skeleton.NodesFrom(_layer.mask);
    }

    // A state without a clip shows what lies beneath.
    if (!_playing.SamplePose(skeleton, _pose, _scratch)) {
        _pose = pose;
    }
    if (_leaving) {
        // A frozen pose takes the place of sampling the state being left.
        if (!_frozenPose.empty() || !_leaving->SamplePose(skeleton, _leavingPose, _scratch)) {
            _leavingPose = _frozenPose.empty() ? pose : _frozenPose;
        }
        for (const int node : _maskedNodes) {
            // Blends back from the new state: a quarter into the fade, three quarters of the way
            // to the old pose.
            _pose[node].BlendTowards(_leavingPose[node], 1 - FadeProgress());
        }
    }
    for (const int node : _maskedNodes) {
        if (_weight < 1) {
            pose[node].BlendTowards(_pose[node], _weight);
        } else {
            pose[node] = _pose[node];
        }
    }
}

void LayerPlayer::Notify(Animator& animator) {
    // The queue is emptied before the calls, so a behaviour that calls Play adds to a fresh one
    // and not to the one being walked.
    for (const StatePlayback& exited : std::exchange(_exited, {})) {
        for (const Ref<AnimatorStateBehaviour>& behaviour : exited.State().behaviours) {
            Guarded(&animator, [&] { behaviour->OnStateExit(animator, exited.Info(), _index); });
        }
    }
    _playing.SendEvents(animator);
}

void LayerPlayer::TakeTransition(Animator& animator) {
    if (const GraphState* selected = SelectedState(animator)) {
        Enter(*selected, selected->fade.value_or(_layer.fade));
        return;
    }
    for (const GraphTransition& transition : _layer.transitions) {
        const bool isDue = transition.after <= 0 || _playing.Info().normalisedTime >= transition.after;
        if (isDue && transition.Leaves(_playing.State()) && transition.when.Holds(animator)) {
            const GraphState& target = *_layer.FindState(transition.to);
            // Triggers are used up only by the transition taken; the others keep theirs.
            transition.when.UseUpTriggers(animator);
            Enter(target, transition.fade.value_or(target.fade.value_or(_layer.fade)));
            return;
        }
    }
}

const GraphState* LayerPlayer::SelectedState(const Animator& animator) {
    if (_layer.selector.empty()) {
        return nullptr;
    }
    // Only a change selects, so that a selected state can lead on to others.
    const int id = animator.GetInteger(_layer.selector);
    // The id is remembered even when its state is already playing, so it does not select again
    // later.
    if (std::exchange(_selectedId, id) == id || _playing.State().id == id) {
        return nullptr;
    }
    const auto state = std::ranges::find(_layer.states.list, std::optional(id), &GraphState::id);
    return state != _layer.states.list.end() ? &*state : nullptr;
}

void LayerPlayer::Enter(const GraphState& state, float fade, float normalisedTime) {
    // Must precede EndFade, which clears the state being left and with it the sign that a fade was
    // under way.
    _frozenPose = _leaving ? _pose : Pose();
    EndFade();
    if (_hasPlayed) {
        _leaving = std::move(_playing);
        _leaving->Release();
    }
    _playing = StatePlayback(state, normalisedTime);
    _fadeTime = 0;
    _fadeLength = fade;
    // Ending at once keeps FadeProgress from dividing by a length of 0.
    if (fade <= 0) {
        EndFade();
    }
}

void LayerPlayer::EndFade() {
    if (_leaving) {
        _exited.push_back(std::move(*_leaving));
        _leaving.reset();
    }
}

} // namespace engine
