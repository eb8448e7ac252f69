/*
 * Hands the mesh and materials to a `MeshGraphic` on the same object, adding one if there is none,
 * whenever it is enabled or asked.
 */
#include "ui/widgets/layout/UICanvasMeshRenderer.h"

#include "engine/canvas/MeshGraphic.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

ENGINE_DESCRIBE(UICanvasMeshRenderer, type) {
    type.Field("meshToRender", &UICanvasMeshRenderer::meshToRender)
        .Field("Materials", &UICanvasMeshRenderer::Materials);
}

void UICanvasMeshRenderer::SetMeshToCanvas() {
    const Ref<MeshGraphic> graphic = Owner().GetOrAddComponent<MeshGraphic>();
    graphic->SetMesh(meshToRender);
    graphic->SetMaterials(Materials);
}
