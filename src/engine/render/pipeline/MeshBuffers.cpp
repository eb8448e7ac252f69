/*
 * Packs a mesh's separate channels into one vertex buffer and joins its submeshes into one index
 * buffer. `Upload` fills both and notes where each submesh starts; `Draw` uses those notes to draw
 * one submesh for a batch of instances. The attribute order in the constructor is a contract with
 * the surface vertex shader, which names the same locations by number.
 */
#include "engine/render/pipeline/MeshBuffers.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {
namespace {

using eType = VertexAttribute::eType;

// The array is told of this layout through `offsetof`, so fields may move, but a change of type
// needs a change in the constructor too.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    std::array<std::uint8_t, 4> color;
    Vector2 uv;
    MeshData::Influence influence;
};

// Channels may be empty or shorter than the positions; the gaps take the fallback.
template <class T>
T EntryOr(const std::vector<T>& channel, std::size_t index, T fallback) {
    return index < channel.size() ? channel[index] : fallback;
}

std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices;
    vertices.reserve(data.positions.size());
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        // What a mesh leaves out becomes an upward normal, white, a zero texture coordinate and
        // full weight on joint 0. The weights thus still add up to 1 if such a vertex is skinned.
        vertices.push_back({data.positions[i], EntryOr(data.normals, i, Axis::UP),
                            EntryOr(data.colors, i, Colors::WHITE).ToBytes(), EntryOr(data.uvs, i, Vector2(0)),
                            EntryOr(data.influences, i, {glm::u8vec4(0), {1, 0, 0, 0}})});
    }
    return vertices;
}

} // namespace

// These take locations 0 to 5 in the order listed.
MeshBuffers::MeshBuffers()
    : _array(sizeof(Vertex), {{3, eType::FLOAT, offsetof(Vertex, position)},
                              {3, eType::FLOAT, offsetof(Vertex, normal)},
                              {4, eType::UNIT_BYTE, offsetof(Vertex, color)},
                              {2, eType::FLOAT, offsetof(Vertex, uv)},
                              {4, eType::BYTE, offsetof(Vertex, influence.joints)},
                              {4, eType::FLOAT, offsetof(Vertex, influence.weights)}}) {
    // The three matrix rows take locations 6 to 8, where the shader reads them as one `mat3x4`,
    // and the tint takes 9.
    _array.AddInstanceAttributes(sizeof(Instance), {{4, eType::FLOAT, 0},
                                                    {4, eType::FLOAT, sizeof(Vector4)},
                                                    {4, eType::FLOAT, 2 * sizeof(Vector4)},
                                                    {4, eType::FLOAT, offsetof(Instance, tint)}});
}

void MeshBuffers::Upload(const Mesh& mesh) {
    const std::vector<Vertex> vertices = Interleave(mesh.Data());
    _array.SetVertices(std::as_bytes(std::span(vertices)));

    const auto exists = [&vertices](int index) { return index >= 0 && index < std::ssize(vertices); };
    std::vector<std::uint32_t> indices;
    _submeshStarts = {0};
    for (const MeshData::Triangles& submesh : mesh.Data().submeshes) {
        // One bad index drops the whole submesh, as the card would read past the vertices.
        if (std::ranges::all_of(submesh, exists)) {
            indices.insert(indices.end(), submesh.begin(), submesh.end());
        } else {
            Log::Error("[Mesh] A triangle of \"{}\" names a vertex that it lacks", mesh.Name());
        }
        // Added for a dropped submesh as well, so that later ones keep their numbers. Submeshes of
        // 6 indices, a dropped one and 3 give starts of 0, 6, 6, 9.
        _submeshStarts.push_back(static_cast<int>(indices.size()));
    }
    _array.SetIndices(indices);
}

void MeshBuffers::Draw(int submesh, std::span<const Instance> instances) const {
    // `at` throws for a submesh that doesn't exist, and before `Upload`. In the example above,
    // submesh 2 starts at 6 and has 9 - 6 = 3 indices.
    const int first = _submeshStarts.at(submesh);
    _array.SetInstances(std::as_bytes(instances));
    _array.DrawTriangles(first, _submeshStarts.at(submesh + 1) - first, static_cast<int>(instances.size()));
}

} // namespace engine
