#include "engine/render/PrimitiveMesh.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_DESCRIBE(PrimitiveMesh, type) {
    type.Field("shape", &PrimitiveMesh::_shape);
}

void PrimitiveMesh::OnCreate() {
    // A renderer never writes to its shared mesh: `OwnMesh` makes a copy first.
    const Mesh& mesh = _shape == eShape::QUAD ? Mesh::Quad() : Mesh::Cube();
    GetComponent<MeshRenderer>()->SetSharedMesh(const_cast<Mesh*>(&mesh));
}

} // namespace engine
