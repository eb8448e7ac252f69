#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/InverseKinematics.h"

#include <map>

namespace engine {

class Animator;
class AnimatorGraph;
class LayerPlayer;
class Skeleton;
struct BonePose;

/// A state of an animator's layer, and how far it has played. All is empty when there is no such state.
struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string_view name;
    /// `Animator::Hash` of "<layer name>.<state name>". The first layer is called "Base" unless it has a name.
    int fullPathHash = 0;
    /// 1 at the end of the first pass; it goes on rising whether or not the state loops.
    float normalisedTime = 0;
};

/// A record among the "behaviours" of a state. One serves every animator that has the graph.
class AnimatorStateBehaviour : public Record {
    ENGINE_TYPE(AnimatorStateBehaviour, Record)

public:
    /// When the state has been left, and any cross-fade out of it is over.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// Runs an `AnimatorGraph` on its object: states that pose the bones below it or play clips, steered by parameters.
/// Unknown names are harmless. Switching the object off resets states and triggers; disabling the component only holds.
class Animator : public Animated {
    ENGINE_TYPE(Animator, Animated)

public:
    Animator();
    ~Animator() override;

    static int Hash(std::string_view fullPath);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return Math::RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Enters a state at once, without a cross-fade.
    void Play(std::string_view state, int layer = 0, float normalisedTime = 0);

    int LayerCount() const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    /// During a cross-fade, the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// The first object of that name below the animator, such as "Spine" or "GunSocket".
    Ref<Transform> Bone(std::string_view name) const;

private:
    friend class StatePlayback;

    /// Every kind of parameter is a number.
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    LayerPlayer* FindLayer(int layer) const;
    const BoundClip& Bound(const AnimationClip& clip);
    void PoseSkeleton();
    void RunIk();

    Ref<AnimatorGraph> _graph;

    std::map<std::string, Parameter, std::less<>> _parameters;
    mutable std::vector<std::unique_ptr<LayerPlayer>> _layers;
    std::map<const AnimationClip*, BoundClip> _boundClips;
    std::unique_ptr<Skeleton> _skeleton;
    std::vector<BonePose> _pose;
    Ref<IAnimatorIk> _ikSource;
    IkRig _ikRig;
};

} // namespace engine
