/*
 * Hands a mesh to the draw list, one item a submesh, each with its own material but the same
 * transform, tint and pose.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(MeshRenderer, type) {
    type.Field("mesh", &MeshRenderer::_mesh);
}

Mesh& MeshRenderer::OwnMesh() {
    // The second test catches a `SetSharedMesh` since the last call: the old copy is then dropped
    // and the new mesh copied.
    if (!_ownMesh || _mesh.Get() != _ownMesh.get()) {
        _ownMesh = _mesh ? std::make_unique<Mesh>(*_mesh) : std::make_unique<Mesh>();
        _mesh = _ownMesh.get();
    }
    return *_ownMesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = _mesh ? _mesh->GetBounds() : Bounds();
    return local.Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (_mesh) {
        // The empty pose means that no joint matrices go along.
        SubmitMesh(list, *_mesh, {});
    }
}

void MeshRenderer::SubmitMesh(DrawList& list, const Mesh& mesh, std::span<const Matrix4> pose) const {
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        list.Add({&mesh, submesh, &MaterialFor(submesh), GetTransform().LocalToWorld(), Tint(), pose});
    }
}

} // namespace engine
