/*
 * Describes how a graph is read and links it once loaded, so that a wrong name fails with a
 * ContentError before anything plays. OnLoaded links the base layer and then the upper ones
 * against the same model. Each layer resolves the clips of its states, turns their next into
 * ordinary transitions, and checks the names in all transitions last. LayerPlayer depends on this:
 * it takes the first state and follows transition targets without checking them.
 */
#include "engine/animation/graph/AnimatorGraph.h"

#include "engine/reflect/Describe.h"
#include "engine/render/model/Model.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Motions have a Vector2 as their place, and GraphState::Weigh writes one axis for each parameter,
// so a third would fall outside it.
constexpr std::size_t MOST_BLEND_PARAMETERS = 2;

void LinkState(GraphState& state, const Model* model) {
    if (state.blendParameters.list.size() > MOST_BLEND_PARAMETERS) {
        throw ContentError(fmt::format("state \"{}\" blends by more than two parameters", state.name));
    }
    for (Motion& motion : state.motions.list) {
        if (motion.clip) {
            // A clip that loops may serve a state that does not; only the reverse is refused.
            if (state.isLooping && !motion.clip->IsLooping()) {
                throw ContentError(fmt::format("state \"{}\" loops, but its clip does not", state.name));
            }
            continue;
        }
        // Without a model the lookup yields null, and a bare clip name ends in the same error as
        // an unknown one.
        motion.modelClip = model != nullptr ? model->FindClip(motion.modelClipName) : nullptr;
        if (motion.modelClip == nullptr) {
            throw ContentError(fmt::format("the graph's model has no clip \"{}\"", motion.modelClipName));
        }
    }
}

} // namespace

ENGINE_DESCRIBE(GraphTransition, type) {
    type.Field("from", &GraphTransition::from)
        .Field("to", &GraphTransition::to)
        .Field("when", &GraphTransition::when)
        .Field("after", &GraphTransition::after)
        .Field("fade", &GraphTransition::fade);
}

bool GraphTransition::Leaves(const GraphState& state) const {
    // With no names, the target itself is excluded, or the transition would keep restarting it. A
    // list that names the target does let it re-enter itself.
    return from.list.empty() ? state.name != to : std::ranges::count(from.list, state.name) > 0;
}

ENGINE_DESCRIBE(GraphLayer, type) {
    type.Field("name", &GraphLayer::name)
        .Field("mask", &GraphLayer::mask)
        .Field("weight", &GraphLayer::weight)
        .Field("selector", &GraphLayer::selector)
        .Field("fade", &GraphLayer::fade)
        .Field("states", &GraphLayer::states)
        .Field("transitions", &GraphLayer::transitions);
}

const GraphState* GraphLayer::FindState(std::string_view stateName) const {
    const auto state = std::ranges::find(states.list, stateName, &GraphState::name);
    return state != states.list.end() ? &*state : nullptr;
}

// Meant to run once for each load, since every run appends the transitions made from next again.
void GraphLayer::Link(const Model* model) {
    if (states.list.empty()) {
        throw ContentError("a layer needs a state");
    }
    if (!mask.empty() && (model == nullptr || std::ranges::count(model->Nodes(), mask, &ModelNode::name) == 0)) {
        throw ContentError(fmt::format("the graph's model has no bone \"{}\"", mask));
    }
    for (GraphState& state : states.list) {
        state.fullPathHash = Animator::Hash(name + "." + state.name);
        LinkState(state, model);
        if (!state.next.empty()) {
            // Due at normalised time 1, with an empty condition, which holds at once. It comes
            // after the transitions from content, and as LayerPlayer takes the first that is due,
            // those win.
            transitions.push_back({{{state.name}}, state.next, {}, 1, {}});
        }
    }
    // Runs after the states are done so that the names given by next are checked too.
    for (const GraphTransition& transition : transitions) {
        std::vector<std::string> names = transition.from.list;
        names.push_back(transition.to);
        for (const std::string& stateName : names) {
            if (FindState(stateName) == nullptr) {
                throw ContentError(fmt::format("there is no state \"{}\"", stateName));
            }
        }
    }
}

ENGINE_DESCRIBE(AnimatorGraph, type) {
    // The base layer has no shorthand for a mask or a weight, so it keeps the defaults: the whole
    // figure at weight 1.
    type.Field("model", &AnimatorGraph::_model)
        .Shorthand("name", &AnimatorGraph::SetLayerName)
        .Shorthand("selector", &AnimatorGraph::SetSelector)
        .Shorthand("fade", &AnimatorGraph::SetFade)
        .Shorthand("states", &AnimatorGraph::SetStates)
        .Shorthand("transitions", &AnimatorGraph::SetTransitions)
        .Field("layers", &AnimatorGraph::_upperLayers);
}

void AnimatorGraph::OnLoaded() {
    _base.Link(_model);
    for (GraphLayer& layer : _upperLayers) {
        layer.Link(_model);
    }
}

} // namespace engine
