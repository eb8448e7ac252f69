/*
 * When the component is created, sums the normals of vertices that lie close together and stores
 * the normalised result as tangents in the renderer's shared mesh. Only then is the mesh marked
 * unreadable, because `AddSmoothedTangents` turns away a mesh that is not readable.
 */
#include "foundation/mesh/MeshSmoothedTangentGenerator.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

ENGINE_DESCRIBE(MeshSmoothedTangentGenerator, type) {
    type.Field("_weldThreshhold", &MeshSmoothedTangentGenerator::_weldThreshhold);
}

ENGINE_DESCRIBE(MeshOutlineHighlighter, type) {}

void MeshSmoothedTangentGenerator::AddSmoothedTangents(Mesh& mesh, float weldThreshhold) {
    if (!mesh.IsReadable() || mesh.Data().normals.empty()) {
        return;
    }
    MeshData& data = mesh.Edit();
    // Emptied first, since the loop appends one tangent per vertex and their indices must match.
    data.tangents.clear();
    for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        // Its own normal counts twice.
        Vector3 sum = data.normals[vertex];
        for (std::size_t other = 0; other < data.positions.size(); ++other) {
            // The threshold is compared with a squared distance, so 0.01 joins vertices less than
            // 0.1 apart.
            if (Math::SqrLength(data.positions[other] - data.positions[vertex]) < weldThreshhold) {
                sum += data.normals[other];
            }
        }
        data.tangents.emplace_back(Math::Normalised(sum), 1);
    }
}

void MeshSmoothedTangentGenerator::OnCreate() {
    Mesh& mesh = *GetComponent<MeshRenderer>()->SharedMesh();
    AddSmoothedTangents(mesh, _weldThreshhold);
    mesh.SetReadable(false);
}
