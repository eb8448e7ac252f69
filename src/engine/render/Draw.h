#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <span>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;

/// Draws things for the current frame only, from any callback: meshes, and unlit shapes for debugging.
/// The shapes are in the world, seen by the cameras that show layer 0, over everything else there.
class Draw {
public:
    enum class eShape { LINES, TRIANGLES, QUADS };

    /// A request made with `Submesh`.
    struct MeshRequest {
        Ref<const Mesh> mesh;
        int submesh = 0;
        Ref<const Material> material;
        Matrix4 localToWorld;
        int layer = 0;
        /// Empty for all cameras.
        Ref<const Camera> camera;
    };

    /// A corner of a line or a triangle, in the world.
    struct Corner {
        Vector3 position;
        Color color;
    };

    static void Submesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4& localToWorld,
                        int layer = 0, const Camera* camera = nullptr);

    static void Line(Vector3 from, Vector3 to, Color color = Colors::WHITE);
    /// Two, three or four points a shape. Points left over are ignored.
    static void Shapes(eShape shape, std::span<const Vector3> points, Color color);
    /// Until it is popped, the matrix applies to the points of lines and shapes, before those pushed earlier.
    static void PushMatrix(const Matrix4& matrix);
    static void PopMatrix();

    // What has been asked for in this frame.

    static const std::vector<MeshRequest>& MeshRequests();
    static const std::vector<Corner>& LineCorners();
    static const std::vector<Corner>& TriangleCorners();
};

} // namespace engine
