#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

/// The triangles of a mesh, solid from both sides, for scenery. A `RigidBody` cannot have it as its shape.
class MeshCollider : public Collider {
    ENGINE_TYPE(MeshCollider, Collider)

public:
    /// Without one, it takes the mesh that its object draws.
    const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(const Ref<Mesh>& mesh);

    std::unique_ptr<ColliderShape> MakeShape(Vector3 scale) const override;

private:
    Ref<Mesh> _mesh;
};

} // namespace engine
