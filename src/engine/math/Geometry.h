#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace engine {

/// A rectangle by its lowest corner and its size. In content it is [x, y, width, height].
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Centre() const { return Min() + Size() * 0.5f; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box by its centre and half sizes.
struct Bounds {
    Vector3 centre;
    Vector3 extents;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return centre - extents; }
    Vector3 Max() const { return centre + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;
    bool Overlaps(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest axis-aligned box around this one after a transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// A half-line. Its direction has length 1.
struct Ray {
    Ray() = default;
    Ray(Vector3 start, Vector3 towards) : origin(start), direction(Math::Normalised(towards)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal;
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    float SignedDistanceTo(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace engine
