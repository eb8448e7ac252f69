#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

class Material;
class Mesh;

/// Draws a mesh flat and unlit in its object's space, each submesh with the colour and texture of its material.
class MeshGraphic : public Graphic {
    ENGINE_TYPE(MeshGraphic, Graphic)

public:
    MeshGraphic() : Graphic(false) {}

    Ref<Mesh> GetMesh() const;
    void SetMesh(Ref<Mesh> mesh);
    const std::vector<Ref<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Ref<Material>> materials);

    void Paint(Painter& painter) const override;

private:
    Ref<Mesh> _mesh;
    std::vector<Ref<Material>> _materials;
};

} // namespace engine
