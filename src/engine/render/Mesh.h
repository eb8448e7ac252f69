#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/resources/Asset.h"

#include <span>

namespace engine {

class MeshBuffers;

/// The geometry of a `Mesh`. Every channel but the positions may be empty; otherwise it has one entry a vertex.
struct MeshData {
    /// Three vertex indices a triangle, clockwise when seen from the front.
    using Triangles = std::vector<int>;

    /// The joints that move a vertex, and by how much.
    struct Influence {
        glm::u8vec4 joints;
        Vector4 weights;
    };

    /// How far each vertex moves at full weight.
    struct BlendShape {
        std::string name;
        std::vector<Vector3> offsets;
    };

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    /// These two are kept for tools; no material reads them.
    std::vector<Vector2> secondUvs;
    std::vector<Vector4> tangents;
    /// Each is drawn with the material of the same index.
    std::vector<Triangles> submeshes;

    std::vector<Influence> influences;
    /// For each joint, from the mesh's space to the joint's at rest.
    std::vector<Matrix4> bindPoses;
    std::vector<BlendShape> blendShapes;
};

/// Triangles to draw, from a model or built in code. In content, "Folder/Model" names that model's first mesh.
///
///     mesh.Edit().colors.assign(mesh.VertexCount(), Colors::RED);
class Mesh final : public Asset {
    ENGINE_TYPE(Mesh, Asset)

public:
    Mesh();
    explicit Mesh(MeshData data);
    Mesh(const Mesh& other);
    ~Mesh() override;

    static std::unique_ptr<Mesh> FromFile(const std::filesystem::path& file);
    /// White, of size 1 about the origin. The quad faces -z.
    static const Mesh& Quad();
    static const Mesh& Cube();

    const MeshData& Data() const { return _data; }
    /// Ask anew for every change: that is how the bounds and the graphics card learn of it.
    MeshData& Edit();
    int VertexCount() const { return static_cast<int>(_data.positions.size()); }
    int SubmeshCount() const { return static_cast<int>(_data.submeshes.size()); }
    const Bounds& GetBounds() const;
    /// Averages the normals of the triangles around each vertex.
    void RecalculateNormals();

    /// Whether tools may still read and change it. Drawing does not depend on this.
    bool IsReadable() const { return _isReadable; }
    void SetReadable(bool isReadable) { _isReadable = isReadable; }

    /// The geometry on the graphics card, brought up to date. Needs a graphics context.
    const MeshBuffers& Buffers() const;
    /// Whether the graphics card has it now.
    bool HasBuffers() const { return _buffers != nullptr; }
    /// Lets the graphics card forget the geometry of each mesh but those `kept`. It is uploaded anew when it is next
    /// drawn, from the data that the mesh keeps.
    static void ReleaseBuffersAllBut(std::span<const Mesh* const> kept);

private:
    MeshData _data;
    bool _isReadable = true;
    mutable std::optional<Bounds> _bounds;
    mutable std::unique_ptr<MeshBuffers> _buffers;
    mutable bool _areBuffersStale = true;
};

} // namespace engine
