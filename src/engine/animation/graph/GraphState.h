#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

#include <optional>

namespace engine {

struct ModelClip;

/// One of the clips of a state: a clip of the graph's model, or an `AnimationClip`.
struct Motion {
    float Length() const;

    std::string modelClipName;
    const ModelClip* modelClip = nullptr;
    Ref<AnimationClip> clip;
    /// Where it has the whole weight, in the space of the state's blend parameters.
    Vector2 place{0};
};

/// In content, a list of clips at 0, 1, 2 and so on, or {"clip": place}.
struct Motions {
    ENGINE_STRUCT(Motions)

    std::vector<Motion> list;
};

/// In content, one name or a list of them.
struct Names {
    ENGINE_STRUCT(Names)

    std::vector<std::string> list;
};

/// A state of an `AnimatorGraph`.
struct GraphState {
    ENGINE_STRUCT(GraphState)

    /// The share of each motion, for the animator's present parameters. They add up to 1.
    void Weigh(const Animator& animator, std::vector<float>& weights) const;

    std::string name;
    int fullPathHash = 0;
    /// The value of the layer's selector that leads here.
    std::optional<int> id;
    Motions motions;
    Names blendParameters;
    /// The parameter that gives the normalised time, in place of the clock.
    std::string timeParameter;
    bool isLooping = false;
    float speed = 1;
    /// The length of the cross-fade into this state, in place of the layer's.
    std::optional<float> fade;
    /// The state that follows at the end.
    std::string next;
    std::vector<Ref<AnimatorStateBehaviour>> behaviours;
};

/// In content, {"name": state}. A state may be just its clip.
struct GraphStates {
    ENGINE_STRUCT(GraphStates)

    std::vector<GraphState> list;
};

} // namespace engine
