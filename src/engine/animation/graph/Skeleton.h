#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class Model;
struct ModelClip;

/// The local placement of one bone.
struct BonePose {
    void BlendTowards(const BonePose& other, float weight);

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

/// One entry for each node of a model.
using Pose = std::vector<BonePose>;

/// The nodes that a model's clips move, matched by name to the objects of one figure.
class Skeleton {
public:
    Skeleton(const Model& model, SceneObject& figure);

    const Pose& RestPose() const { return _rest; }
    /// The indices of the named node and all below it; of every node for an empty name.
    std::vector<int> NodesFrom(std::string_view bone) const;

    /// What the clip does not move is left at rest.
    void Sample(const ModelClip& clip, float seconds, Pose& pose) const;
    void Apply(const Pose& pose) const;

private:
    /// A node's object, and which of its properties any clip moves.
    struct Bone {
        Ref<Transform> transform;
        bool isMoved = false;
        bool isTurned = false;
        bool isScaled = false;
    };

    const Model& _model;
    Pose _rest;
    std::vector<Bone> _bones;
};

} // namespace engine
