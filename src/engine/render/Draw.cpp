/*
 * Collects what callbacks ask to have drawn in the current frame, for the renderer to read back.
 * Every access goes through one function that starts afresh when the frame count has changed.
 * Shapes are turned into line and triangle corners in world space at once, under the matrix on top
 * of the stack, whereas submeshes bring their own matrix and ignore the stack.
 */
#include "engine/render/Draw.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct Requests {
    std::int64_t frame = 0;
    std::vector<Draw::MeshRequest> meshes;
    std::vector<Draw::Corner> lines;
    std::vector<Draw::Corner> triangles;
    std::vector<Matrix4> matrices;
};

/// Forgets an earlier frame's requests on first use, so that the frame loop has nothing to do for them.
Requests& ThisFrame() {
    Requests& requests = Lasting<Requests>();
    if (requests.frame != Time::FrameCount()) {
        // This empties the matrix stack too, so a push without its pop does not reach into the
        // next frame.
        requests = Requests();
        requests.frame = Time::FrameCount();
    }
    return requests;
}

Matrix4 CurrentMatrix() {
    const std::vector<Matrix4>& matrices = ThisFrame().matrices;
    return matrices.empty() ? Matrix4(1) : matrices.back();
}

/// Takes the points in groups, and appends the corners that `pattern` picks from each.
void AddCorners(std::vector<Draw::Corner>& corners, std::span<const Vector3> points, Color color,
                std::initializer_list<std::size_t> pattern) {
    const Matrix4 matrix = CurrentMatrix();
    // The largest index in the pattern tells how many points a group has: {0, 1, 2, 0, 2, 3} gives
    // 4.
    const std::size_t groupSize = std::max(pattern) + 1;
    // Only whole groups pass: of 10 points for quads, two groups are used and the last 2 points
    // are left.
    for (std::size_t first = 0; first + groupSize <= points.size(); first += groupSize) {
        for (const std::size_t corner : pattern) {
            corners.push_back({Math::TransformPoint(matrix, points[first + corner]), color});
        }
    }
}

} // namespace

void Draw::Submesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4& localToWorld, int layer,
                   const Camera* camera) {
    ThisFrame().meshes.push_back({&mesh, submesh, &material, localToWorld, layer, camera});
}

void Draw::Line(Vector3 from, Vector3 to, Color color) {
    Shapes(eShape::LINES, std::array{from, to}, color);
}

void Draw::Shapes(eShape shape, std::span<const Vector3> points, Color color) {
    switch (shape) {
    case eShape::LINES:
        AddCorners(ThisFrame().lines, points, color, {0, 1});
        break;
    case eShape::TRIANGLES:
        AddCorners(ThisFrame().triangles, points, color, {0, 1, 2});
        break;
    case eShape::QUADS:
        // Splits the quad along the diagonal from point 0 to point 2, so 4 points become 6
        // corners. The points must go around the outline in order.
        AddCorners(ThisFrame().triangles, points, color, {0, 1, 2, 0, 2, 3});
        break;
    }
}

void Draw::PushMatrix(const Matrix4& matrix) {
    // Each entry holds the full product, so the top alone is enough. After pushing A and then B
    // the top is A * B, which applies B to a point first.
    ThisFrame().matrices.push_back(CurrentMatrix() * matrix);
}

void Draw::PopMatrix() {
    // A pop without a push does nothing, as can happen when the frame changed between the two.
    if (!ThisFrame().matrices.empty()) {
        ThisFrame().matrices.pop_back();
    }
}

const std::vector<Draw::MeshRequest>& Draw::MeshRequests() {
    return ThisFrame().meshes;
}

const std::vector<Draw::Corner>& Draw::LineCorners() {
    return ThisFrame().lines;
}

const std::vector<Draw::Corner>& Draw::TriangleCorners() {
    return ThisFrame().triangles;
}

} // namespace engine
