/*
 * Fills the renderer's own mesh from the component's vertex, UV and index fields once, on
 * creation, so later changes to those fields do not reach the mesh.
 */
#include "foundation/movie/MovieTextureQuad.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

ENGINE_DESCRIBE(MovieTextureQuad, type) {
    type.Field("newVertices", &MovieTextureQuad::newVertices)
        .Field("newUV", &MovieTextureQuad::newUV)
        .Field("newUV2", &MovieTextureQuad::newUV2)
        .Field("newTriangles", &MovieTextureQuad::newTriangles);
}

void MovieTextureQuad::OnCreate() {
    MeshData quad;
    quad.positions = newVertices;
    quad.uvs = newUV;
    quad.secondUvs = newUV2;
    // One submesh holds both triangles; by default they share the edge between vertices 1 and 2.
    quad.submeshes = {newTriangles};
    GetComponent<MeshRenderer>()->OwnMesh().Edit() = std::move(quad);
}
