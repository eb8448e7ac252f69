/*
 * Answers questions of containment, overlap and distance for rectangles, boxes and planes. A point
 * is treated as a box of no size, so that one box test and one way of growing serve for both.
 */
#include "engine/math/Geometry.h"

namespace engine {

bool Rect::Contains(Vector2 point) const {
    // The lower edges belong to the rectangle and the upper ones do not, so a point on a shared
    // edge is in one neighbour only.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

bool Bounds::Contains(Vector3 point) const {
    return Overlaps({point, Vector3(0)});
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes meet when, on each axis, their centres are no further apart than their half sizes
    // together. Touching counts, unlike for Rect.
    return glm::all(glm::lessThanEqual(glm::abs(centre - other.centre), extents + other.extents));
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, Vector3(0)});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute values add up the furthest reach of each half size: a turn of 45 degrees about y
    // takes extents (1, 1, 1) to about (1.41, 1, 1.41).
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return {Math::TransformPoint(matrix, centre), reach * extents};
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Math::Normalised(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (Math::Approximately(approach, 0)) {
        return std::nullopt;
    }
    // From 4 above a floor, looking straight down, `approach` is -1 and the result 4. An origin on
    // the plane gives none.
    const float along = -SignedDistanceTo(ray.origin) / approach;
    return along > 0 ? std::optional(along) : std::nullopt;
}

} // namespace engine
