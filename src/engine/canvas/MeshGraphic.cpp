/*
 * Paints a mesh one submesh at a time, through the canvas painter. The vertices are built anew for
 * each, because the material's colour is multiplied into them.
 */
#include "engine/canvas/MeshGraphic.h"

#include "engine/canvas/drawing/Painter.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_DESCRIBE(MeshGraphic, type) {
    type.Field("mesh", &MeshGraphic::_mesh).Field("materials", &MeshGraphic::_materials);
}

Ref<Mesh> MeshGraphic::GetMesh() const {
    return _mesh;
}

void MeshGraphic::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
}

void MeshGraphic::SetMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
}

void MeshGraphic::Paint(Painter& painter) const {
    if (!_mesh) {
        return;
    }
    const MeshData& data = _mesh->Data();
    for (std::size_t part = 0; part < data.submeshes.size(); ++part) {
        // The list may be shorter than the submeshes or have empty entries; those parts use the
        // default material.
        const bool hasMaterial = part < _materials.size() && _materials[part];
        const Material& material = hasMaterial ? *_materials[part] : Material::Default();
        std::vector<PaintVertex> vertices;
        for (std::size_t i = 0; i < data.positions.size(); ++i) {
            // Colours and texture coordinates may be absent, but if present they need one entry
            // for each position.
            const Color color = data.colors.empty() ? Colors::WHITE : data.colors[i];
            const Vector2 uv = data.uvs.empty() ? Vector2(0) : data.uvs[i];
            vertices.push_back({data.positions[i], uv, color * material.color * OpaqueColor()});
        }
        // Set for every submesh, or the blending of the one before would carry over.
        painter.SetAdditive(IsAdditive() || material.blend == Material::eBlend::ADDITIVE);
        painter.Triangles(vertices, data.submeshes[part], material.texture);
    }
}

} // namespace engine
