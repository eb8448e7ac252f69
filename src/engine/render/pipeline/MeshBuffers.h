#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/VertexArray.h"

#include <vector>

namespace engine {

class Mesh;

/// A mesh on the graphics card, in the layout that the surface shader reads.
class MeshBuffers {
public:
    /// What differs among the copies that one call draws.
    struct Instance {
        /// The rows of the matrix from the mesh to the world.
        glm::mat3x4 rows;
        Vector4 tint;
    };

    MeshBuffers();

    /// A submesh that names a missing vertex is logged and left empty.
    void Upload(const Mesh& mesh);
    void Draw(int submesh, std::span<const Instance> instances) const;

private:
    VertexArray _array;
    /// Where each submesh's indices start, and then where the last ones end.
    std::vector<int> _submeshStarts;
};

} // namespace engine
