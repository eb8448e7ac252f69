#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class Animator;

/// Where a figure should reach and look in this frame, in the world. A weight of 0 leaves the clip's pose.
struct IkGoals {
    Vector3 lookAt;
    float lookAtWeight = 0;
    Vector3 rightHandPosition;
    float rightHandPositionWeight = 0;
    Quaternion rightHandRotation;
    float rightHandRotationWeight = 0;
    /// The elbow bends towards this point.
    Vector3 rightElbowHint;
    float rightElbowHintWeight = 0;
};

/// For a component on an animator's object or above it that bends the figure after each posing, also while paused.
class IAnimatorIk {
public:
    virtual ~IAnimatorIk() = default;

    /// The bones are freshly posed, and may be turned further here. The goals are reached for afterwards.
    virtual void OnAnimatorIk(IkGoals& goals) = 0;
};

/// The bones of a figure that reach for `IkGoals`.
class IkRig {
public:
    IkRig() = default;
    explicit IkRig(const Animator& animator);

    void Solve(const IkGoals& goals) const;

private:
    void Look(Vector3 point, float weight) const;
    void Reach(const IkGoals& goals) const;

    Ref<Transform> _head;
    Ref<Transform> _upperArm;
    Ref<Transform> _forearm;
    Ref<Transform> _hand;
};

} // namespace engine
