#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Draws a mesh that is bent by bones and by blend shapes.
class SkinnedMeshRenderer final : public MeshRenderer {
    ENGINE_TYPE(SkinnedMeshRenderer, MeshRenderer)

public:
    static constexpr int MAX_BONES = 48;
    static constexpr float FULL_WEIGHT = 100;

    /// One for each of the mesh's bind poses.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    int BlendShapeCount() const;
    /// From 0 to `FULL_WEIGHT`. A shape that the mesh lacks reads as 0, and setting it is harmless.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    bool IsBound(const Mesh& mesh) const;
    const Mesh& ShapedMesh(const Mesh& mesh);

    std::vector<Ref<Transform>> _bones;
    std::vector<float> _blendShapeWeights;
    std::vector<Matrix4> _pose;
    /// The mesh with the blend shapes applied, and what it was made from.
    std::unique_ptr<Mesh> _shaped;
    Ref<const Mesh> _shapedSource;
    std::vector<float> _shapedWeights;
};

} // namespace engine
