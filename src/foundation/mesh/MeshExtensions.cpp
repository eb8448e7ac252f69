/*
 * Walks the triangles of an index list, and measures or draws the meshes at and below an object.
 * Measuring and drawing both pick their renderers through `RenderersOf` and pass each mesh through
 * world space into the object's own space. The `Draw` overloads all end in the one that takes a
 * matrix, which handles plain meshes first and skinned ones after them.
 */
#include "foundation/mesh/MeshExtensions.h"

#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Extensions {
namespace {

constexpr int CORNERS = 3;

/// Last to first, and only those that have a mesh.
std::vector<Ref<MeshRenderer>> RenderersOf(const SceneObject& object, bool wantSkinned) {
    std::vector<Ref<MeshRenderer>> renderers = object.GetComponentsInChildren<MeshRenderer>();
    // The cast is empty for a plain renderer, so a list holds one kind only. Dropping renderers
    // without a mesh here is what lets the callers dereference `SharedMesh` untested.
    std::erase_if(renderers, [wantSkinned](const Ref<MeshRenderer>& renderer) {
        const bool isSkinned = renderer.As<SkinnedMeshRenderer>();
        return isSkinned != wantSkinned || !renderer->SharedMesh();
    });
    std::reverse(renderers.begin(), renderers.end());
    return renderers;
}

/// A submesh without a material of its own is left out.
void DrawSubmeshes(const MeshRenderer& renderer, const Matrix4& worldToDrawn, const Camera* camera, int layer) {
    const Mesh& mesh = *renderer.SharedMesh();
    const std::vector<Ref<Material>>& materials = renderer.Materials();
    for (int submesh = mesh.SubmeshCount() - 1; submesh >= 0; --submesh) {
        // The material list may be shorter than the mesh's submesh count, so the length is tested
        // before the element is read. With three submeshes and two materials, submesh 2 is
        // skipped.
        if (submesh < std::ssize(materials) && materials[submesh]) {
            engine::Draw::Submesh(mesh, submesh, *materials[submesh],
                                  worldToDrawn * renderer.GetTransform().LocalToWorld(),
                                  layer == OWN_LAYER ? renderer.Owner().Layer() : layer, camera);
        }
    }
}

} // namespace

void ForEachTriangle(const std::vector<int>& indices, const Callback<int, int, int, int>& action) {
    // Answering false each time keeps the search going to the last triangle, so its result is of
    // no use here.
    FindTriangle(indices, [&](int triangle, int i0, int i1, int i2) {
        action(triangle, i0, i1, i2);
        return false;
    });
}

int FindTriangle(const std::vector<int>& indices, const std::function<bool(int, int, int, int)>& match) {
    // With seven indices, triangles start at 0 and 3; at 6 the sum is 9, which ends the loop. An
    // empty `match` ends it before the first call and gives -1.
    for (int first = 0; match && first + CORNERS <= std::ssize(indices); first += CORNERS) {
        if (match(first / CORNERS, indices[first], indices[first + 1], indices[first + 2])) {
            return first / CORNERS;
        }
    }
    return -1;
}

Bounds GetLocalMeshBounds(const SceneObject& object) {
    Bounds bounds;
    const Matrix4 worldToLocal = object.GetTransform().WorldToLocal();
    for (const Ref<MeshRenderer>& renderer : RenderersOf(object, false)) {
        const Matrix4 meshToLocal = worldToLocal * renderer->GetTransform().LocalToWorld();
        // Each box is brought into the object's space before it is merged. The default box remains
        // part of the union, and comes back unchanged when no renderer qualifies.
        bounds.Encapsulate(renderer->SharedMesh()->GetBounds().Transformed(meshToLocal));
    }
    return bounds;
}

void Draw(Ref<SceneObject> object, const Matrix4& matrix, const Camera* camera, int layer) {
    // Takes away the object's present pose and then applies the new one, so children keep their
    // offsets. With the object at x = 5, a child at x = 7 and a matrix that only moves to x = 100,
    // the child is drawn at x = 102.
    const Matrix4 worldToDrawn = matrix * object->GetTransform().WorldToLocal();
    for (const Ref<MeshRenderer>& renderer : RenderersOf(*object, false)) {
        DrawSubmeshes(*renderer, worldToDrawn, camera, layer);
    }
    for (const Ref<MeshRenderer>& renderer : RenderersOf(*object, true)) {
        DrawSubmeshes(*renderer, worldToDrawn, nullptr, OWN_LAYER);
    }
}

void Draw(Ref<SceneObject> object, const Transform& transform, const Camera* camera, int layer) {
    Draw(object, transform.LocalToWorld(), camera, layer);
}

void Draw(Ref<SceneObject> object, Vector3 position, Quaternion rotation, Vector3 scale, const Camera* camera,
          int layer) {
    Draw(object, Math::Compose(position, rotation, scale), camera, layer);
}

} // namespace Extensions
