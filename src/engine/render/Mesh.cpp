/*
 * Holds triangle data and derives two things from it on demand: the bounds and the buffers on the
 * graphics card. `Edit` marks both as out of date, and `GetBounds` and `Buffers` rebuild them when
 * next asked. A shared list names the meshes that own buffers; `Buffers` adds to it, while the
 * destructor and `ReleaseBuffersAllBut` take away. The unit quad and cube are assembled from
 * squares.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/model/Model.h"
#include "engine/render/pipeline/MeshBuffers.h"

namespace engine {
namespace {

/// Adds a square of size 1 that faces along `normal`.
void AddSquare(MeshData& data, Vector3 centre, Vector3 normal) {
    // The square is laid out facing -z, so its +z must point against the normal; for `Axis::BACK`
    // nothing turns.
    const Quaternion facing = Math::LookRotation(-normal);
    const int first = static_cast<int>(data.positions.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        data.positions.push_back(centre + facing * Vector3(uv - 0.5f, 0));
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
    }
    // Keeps the triangles already there, so the six faces of a cube share one submesh.
    data.submeshes.resize(1);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        // Indices count from this square's own first vertex: the third face of a cube starts at 8.
        data.submeshes[0].push_back(first + corner);
    }
}

MeshData QuadData() {
    MeshData data;
    AddSquare(data, Vector3(0), Axis::BACK);
    return data;
}

MeshData CubeData() {
    MeshData data;
    for (const Vector3& normal : {Axis::LEFT, Axis::RIGHT, Axis::DOWN, Axis::UP, Axis::BACK, Axis::FORWARD}) {
        AddSquare(data, normal * 0.5f, normal);
    }
    return data;
}

/// The meshes that have buffers on the graphics card.
struct UploadedMeshes {
    std::vector<const Mesh*> meshes;
};

std::vector<const Mesh*>& Uploaded() {
    return Lasting<UploadedMeshes>().meshes;
}

} // namespace

ENGINE_DESCRIBE(Mesh, type) {
    type.LoadedFrom("models", {".glb"});
}

Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : _data(std::move(data)) {}
// Copies the geometry alone: the copy starts without buffers or bounds, and is readable whatever
// the other was.
Mesh::Mesh(const Mesh& other) : Asset(other), _data(other._data) {}
Mesh::~Mesh() {
    // The list holds plain pointers, so a mesh must leave it before it dies.
    if (_buffers) {
        std::erase(Uploaded(), this);
    }
}

std::unique_ptr<Mesh> Mesh::FromFile(const std::filesystem::path& file) {
    const std::unique_ptr<Model> model = Model::FromFile(file);
    if (model->Meshes().empty()) {
        throw ContentError("the model has no mesh");
    }
    // The model is destroyed on return, so its first mesh is copied out.
    return std::make_unique<Mesh>(*model->Meshes().front());
}

const Mesh& Mesh::Quad() {
    static const Mesh* const quad = new Mesh(QuadData());
    return *quad;
}

const Mesh& Mesh::Cube() {
    static const Mesh* const cube = new Mesh(CubeData());
    return *cube;
}

MeshData& Mesh::Edit() {
    _bounds.reset();
    _areBuffersStale = true;
    return _data;
}

const Bounds& Mesh::GetBounds() const {
    if (!_bounds) {
        // Starting from the first vertex keeps the origin out of the box; a mesh without vertices
        // gets an empty box at the origin.
        Vector3 min = _data.positions.empty() ? Vector3(0) : _data.positions.front();
        Vector3 max = min;
        for (const Vector3& position : _data.positions) {
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        _bounds = Bounds::FromMinMax(min, max);
    }
    return *_bounds;
}

void Mesh::RecalculateNormals() {
    MeshData& data = Edit();
    data.normals.assign(data.positions.size(), Vector3(0));
    for (const MeshData::Triangles& indices : data.submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 first = data.positions.at(indices[i]);
            const Vector3 normal =
                glm::cross(data.positions.at(indices[i + 1]) - first, data.positions.at(indices[i + 2]) - first);
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                // The cross product is as long as twice the triangle's area, so larger triangles
                // weigh more in the average.
                data.normals[indices[corner]] += normal;
            }
        }
    }
    for (Vector3& normal : data.normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose normals cancel out, has no direction to
        // normalise.
        normal = length > 0 ? normal / length : Axis::UP;
    }
}

const MeshBuffers& Mesh::Buffers() const {
    if (!_buffers) {
        _buffers = std::make_unique<MeshBuffers>();
        Uploaded().push_back(this);
    }
    if (std::exchange(_areBuffersStale, false)) {
        _buffers->Upload(*this);
    }
    return *_buffers;
}

void Mesh::ReleaseBuffersAllBut(std::span<const Mesh* const> kept) {
    std::erase_if(Uploaded(), [&](const Mesh* mesh) {
        if (std::ranges::find(kept, mesh) != kept.end()) {
            return false;
        }
        mesh->_buffers.reset();
        // Without this, `Buffers` would create new buffers and leave them unfilled.
        mesh->_areBuffersStale = true;
        return true;
    });
}

} // namespace engine
