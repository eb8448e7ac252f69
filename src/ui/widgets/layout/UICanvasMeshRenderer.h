#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
class Mesh;
} // namespace engine

/// Draws a mesh inside a canvas.
class UICanvasMeshRenderer : public Component {
    ENGINE_TYPE(UICanvasMeshRenderer, Component)

public:
    /// Call this after changing the mesh or the materials.
    void SetMeshToCanvas();

    Ref<Mesh> meshToRender;
    std::vector<Ref<Material>> Materials;

private:
    void OnEnable() override { SetMeshToCanvas(); }
};
