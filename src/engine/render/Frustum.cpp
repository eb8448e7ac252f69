/*
 * Turns a view-projection matrix into six unit planes and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < static_cast<int>(_planes.size()); ++i) {
        // Clip space keeps -w <= x <= w, so plane 0 is w + x >= 0 and plane 1 is w - x >= 0.
        const Vector4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = glm::length(Vector3(plane));
        _planes[i] = {Vector3(plane) / length, plane.w / length};
    }
}

bool Frustum::Overlaps(const Bounds& box) const {
    return std::ranges::all_of(_planes, [&box](const Plane& plane) {
        return plane.SignedDistanceTo(box.centre) + glm::dot(glm::abs(plane.normal), box.extents) >= 0;
    });
}

} // namespace engine
