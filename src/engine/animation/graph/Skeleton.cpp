/*
 * Binds a model's nodes to the scene objects of a figure by name, and carries poses from clips to
 * transforms. Sample fills a pose from a clip, LayerPlayer blends poses, and Apply writes one out.
 * Poses, rest values and bones all have one entry for each model node in the same order, so a
 * node's index fits them all.
 */
#include "engine/animation/graph/Skeleton.h"

#include "engine/render/model/Model.h"

#include <algorithm>

namespace engine {
namespace {

using eProperty = ModelChannel::eProperty;

Quaternion ToRotation(Vector4 value) {
    // The constructor takes w first, while the vector holds it last.
    return {value.w, value.x, value.y, value.z};
}

// Needs at least one key, with times in ascending order.
void SampleChannel(const ModelChannel& channel, float seconds, BonePose& bone) {
    const std::vector<float>& times = channel.times;
    // Searching from the second key keeps the index from falling below 0. Times 0, 1, 2 at 1.5
    // seconds give keys 1 and 2 and a share of 0.5. Before the first key the share clamps to 0,
    // and past the last both keys are the same.
    const std::size_t from = std::upper_bound(times.begin() + 1, times.end(), seconds) - times.begin() - 1;
    const std::size_t to = channel.isStepped ? from : std::min(from + 1, times.size() - 1);
    const float share = to != from ? Math::Clamp01((seconds - times[from]) / (times[to] - times[from])) : 0;

    if (channel.property == eProperty::ROTATION) {
        bone.rotation = Math::Lerp(ToRotation(channel.values[from]), ToRotation(channel.values[to]), share);
    } else {
        Vector3& vector = channel.property == eProperty::POSITION ? bone.position : bone.scale;
        vector = Math::LerpUnclamped(Vector3(channel.values[from]), Vector3(channel.values[to]), share);
    }
}

} // namespace

void BonePose::BlendTowards(const BonePose& other, float weight) {
    position = Math::LerpUnclamped(position, other.position, weight);
    rotation = Math::Lerp(rotation, other.rotation, weight);
    scale = Math::LerpUnclamped(scale, other.scale, weight);
}

Skeleton::Skeleton(const Model& model, SceneObject& figure) : _model(model) {
    const std::vector<SceneObject*> objects = figure.Subtree();
    for (const ModelNode& node : model.Nodes()) {
        // The subtree's first object is left out, so no node binds to it. Of several objects with
        // one name, the first is taken.
        const auto object = std::ranges::find(objects.begin() + 1, objects.end(), node.name, &SceneObject::Name);
        _rest.push_back({node.position, node.rotation, node.scale});
        // A node without an object still gets an entry, with null, to keep the indices aligned;
        // Apply passes over it.
        _bones.push_back({object != objects.end() ? &(*object)->GetTransform() : nullptr});
    }
    for (const ModelClip& clip : model.Clips()) {
        for (const ModelChannel& channel : clip.channels) {
            Bone& bone = _bones.at(channel.node);
            // Gathered over all of the model's clips, so a bone that one clip moves goes back to
            // rest in a clip that does not.
            bone.isMoved = bone.isMoved || channel.property == eProperty::POSITION;
            bone.isTurned = bone.isTurned || channel.property == eProperty::ROTATION;
            bone.isScaled = bone.isScaled || channel.property == eProperty::SCALE;
        }
    }
}

// Relies on parents standing before their children. Indices are added in ascending order, which
// the binary search for the parent needs. An unknown name gives an empty list.
std::vector<int> Skeleton::NodesFrom(std::string_view bone) const {
    std::vector<int> indices;
    for (int index = 0; index < static_cast<int>(_bones.size()); ++index) {
        const ModelNode& node = _model.Nodes()[index];
        if (bone.empty() || node.name == bone || std::ranges::binary_search(indices, node.parent)) {
            indices.push_back(index);
        }
    }
    return indices;
}

void Skeleton::Sample(const ModelClip& clip, float seconds, Pose& pose) const {
    // Starting from rest gives a value to what the clip has no channel for, and clears what the
    // pose held before.
    pose = _rest;
    for (const ModelChannel& channel : clip.channels) {
        SampleChannel(channel, seconds, pose[channel.node]);
    }
}

void Skeleton::Apply(const Pose& pose) const {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        const Bone& bone = _bones[index];
        Transform* transform = bone.transform;
        if (transform == nullptr) {
            continue;
        }
        // Properties that no clip animates are left alone, so values set on the transform
        // elsewhere survive.
        if (bone.isMoved) {
            transform->SetLocalPosition(pose[index].position);
        }
        if (bone.isTurned) {
            transform->SetLocalRotation(pose[index].rotation);
        }
        if (bone.isScaled) {
            transform->SetLocalScale(pose[index].scale);
        }
    }
}

} // namespace engine
