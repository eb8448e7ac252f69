#pragma once

#include "engine/animation/graph/Condition.h"
#include "engine/animation/graph/GraphState.h"

namespace engine {

class Model;

/// A way from some states, or from any, to another.
struct GraphTransition {
    ENGINE_STRUCT(GraphTransition)

    bool Leaves(const GraphState& state) const;

    /// Empty for every state but the target.
    Names from;
    std::string to;
    Condition when;
    /// The normalised time that the state must have reached.
    float after = 0;
    std::optional<float> fade;
};

/// A state machine. The first state is the one it starts in.
struct GraphLayer {
    ENGINE_STRUCT(GraphLayer)

    /// Null when there is none.
    const GraphState* FindState(std::string_view stateName) const;
    /// Looks up the model's clips and checks all names. Throws `ContentError`.
    void Link(const Model* model);

    std::string name = "Base";
    /// The bone from which on down the layer poses the figure; empty for all of it.
    std::string mask;
    float weight = 1;
    /// The integer parameter that picks a state by its id.
    std::string selector;
    float fade = 0;
    GraphStates states;
    std::vector<GraphTransition> transitions;
};

/// The states and transitions that an `Animator` runs. See docs/engine/motion.md.
class AnimatorGraph : public Record {
    ENGINE_TYPE(AnimatorGraph, Record)

public:
    /// The model that holds the skeletal clips, if there are any.
    const Ref<Model>& ClipSource() const { return _model; }
    int LayerCount() const { return 1 + static_cast<int>(_upperLayers.size()); }
    const GraphLayer& Layer(int index) const { return index == 0 ? _base : _upperLayers.at(index - 1); }

    void OnLoaded() override;

private:
    // The first layer's fields stand in the record itself.
    void SetLayerName(const std::string& name) { _base.name = name; }
    void SetSelector(const std::string& selector) { _base.selector = selector; }
    void SetFade(float fade) { _base.fade = fade; }
    void SetStates(const GraphStates& states) { _base.states = states; }
    void SetTransitions(const std::vector<GraphTransition>& transitions) { _base.transitions = transitions; }

    Ref<Model> _model;
    GraphLayer _base;
    std::vector<GraphLayer> _upperLayers;
};

} // namespace engine
