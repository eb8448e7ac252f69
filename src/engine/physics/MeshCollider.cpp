/*
 * Chooses the mesh whose triangles become the collider's shape. With no mesh at all the shape is
 * null, and `ColliderSet` then keeps the collider out of Bullet's world.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/world/ColliderShape.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_DESCRIBE(MeshCollider, type) {
    type.Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

void MeshCollider::SetMesh(const Ref<Mesh>& mesh) {
    _mesh = mesh;
    Reshape();
}

std::unique_ptr<ColliderShape> MeshCollider::MakeShape(Vector3 scale) const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = !_mesh && renderer ? renderer->SharedMesh() : _mesh;
    return mesh ? ColliderShape::Triangles(*mesh, scale) : nullptr;
}

} // namespace engine
