#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <span>

namespace engine {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)

public:
    /// Others may share it.
    Ref<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = mesh; }
    /// The mesh, replaced on first use by a copy that is this renderer's alone; an empty one when there was none.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    void SubmitMesh(DrawList& list, const Mesh& mesh, std::span<const Matrix4> pose) const;

private:
    Ref<Mesh> _mesh;
    std::unique_ptr<Mesh> _ownMesh;
};

} // namespace engine
