/*
 * Poses a mesh by its bones and applies its blend shapes on the processor before it is submitted.
 * Submit computes one matrix for each bone, gets the shaped mesh and hands both to SubmitMesh. The
 * shaped copy is kept between frames, and its positions are computed again only when the source
 * mesh or the weights change.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

ENGINE_DESCRIBE(SkinnedMeshRenderer, type) {
    type.Field("bones", &SkinnedMeshRenderer::_bones)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::_blendShapeWeights);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return SharedMesh() ? static_cast<int>(SharedMesh()->Data().blendShapes.size()) : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < BlendShapeCount()) {
        // Added entries start at 0, and entries beyond the present mesh's shapes are dropped.
        _blendShapeWeights.resize(BlendShapeCount());
        _blendShapeWeights[index] = weight;
    }
}

bool SkinnedMeshRenderer::IsBound(const Mesh& mesh) const {
    // One missing bone or a wrong count unbinds the whole mesh; WorldBounds and Submit index the
    // bind poses by bone and rely on this.
    const bool fits = !_bones.empty() && _bones.size() == mesh.Data().bindPoses.size() && _bones.size() <= MAX_BONES;
    return fits && std::ranges::all_of(_bones, [](const Ref<Transform>& bone) { return bone != nullptr; });
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Mesh* mesh = SharedMesh();
    if (mesh == nullptr || !IsBound(*mesh)) {
        return MeshRenderer::WorldBounds();
    }
    // Every vertex is a blend of places that the bones carry it to, so the box around those holds them all.
    const auto carriedBy = [this, mesh](std::size_t bone) {
        return mesh->GetBounds().Transformed(_bones[bone]->LocalToWorld() * mesh->Data().bindPoses[bone]);
    };
    Bounds bounds = carriedBy(0);
    for (std::size_t bone = 1; bone < _bones.size(); ++bone) {
        bounds.Encapsulate(carriedBy(bone));
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    const Mesh* mesh = SharedMesh();
    if (mesh == nullptr) {
        return;
    }
    // An unbound mesh is submitted with an empty pose.
    _pose.resize(IsBound(*mesh) ? _bones.size() : 0);
    for (std::size_t bone = 0; bone < _pose.size(); ++bone) {
        _pose[bone] = _bones[bone]->LocalToWorld() * mesh->Data().bindPoses[bone];
    }
    SubmitMesh(list, ShapedMesh(*mesh), _pose);
}

const Mesh& SkinnedMeshRenderer::ShapedMesh(const Mesh& mesh) {
    if (std::ranges::all_of(_blendShapeWeights, [](float weight) { return weight == 0; })) {
        return mesh;
    }
    if (_shapedSource.Get() != &mesh) {
        _shaped = std::make_unique<Mesh>(mesh);
        _shapedSource = &mesh;
        // At least one weight is not 0 here, so an empty list differs from the weights and forces
        // the step below.
        _shapedWeights.clear();
    }
    if (_shapedWeights != _blendShapeWeights) {
        _shapedWeights = _blendShapeWeights;
        std::vector<Vector3>& positions = _shaped->Edit().positions;
        // Starting from the source positions keeps the offsets of earlier weights from piling up.
        positions = mesh.Data().positions;
        for (int shape = 0; shape < BlendShapeCount(); ++shape) {
            const std::vector<Vector3>& offsets = mesh.Data().blendShapes[shape].offsets;
            // A weight of 25 adds a quarter of each offset.
            const float share = BlendShapeWeight(shape) / FULL_WEIGHT;
            for (std::size_t i = 0; i < std::min(offsets.size(), positions.size()); ++i) {
                positions[i] += offsets[i] * share;
            }
        }
    }
    return *_shaped;
}

} // namespace engine
