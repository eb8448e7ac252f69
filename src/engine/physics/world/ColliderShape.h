#pragma once

#include "engine/physics/world/BulletMath.h"

#include <memory>
#include <optional>

class btCollisionShape;

namespace engine {

class Mesh;

/// A sphere on its way along a line. A ray is one of radius 0.
struct Sweep {
    btVector3 origin;
    btVector3 direction;
    float radius = 0;
    float length = 0;
};

/// Where a sweep first touches a shape.
struct SweepHit {
    float distance = 0;
    btVector3 normal;
};

/// A collider's geometry at its scale. Overlaps and contacts are Bullet's; sweeps are worked out here, because Bullet's
/// stop within a tolerance that floor queries cannot bear.
class ColliderShape {
public:
    static std::unique_ptr<ColliderShape> Box(Vector3 size);
    /// `spine` is the distance between the centres of its ends; 0 makes a sphere.
    static std::unique_ptr<ColliderShape> Capsule(float radius, float spine);
    /// Null for a mesh without triangles.
    static std::unique_ptr<ColliderShape> Triangles(const Mesh& mesh, Vector3 scale);

    virtual ~ColliderShape() = default;

    virtual btCollisionShape& Bullet() = 0;
    /// In the shape's own space. None when the sweep misses, or starts in the shape.
    virtual std::optional<SweepHit> Cast(const Sweep& sweep) const = 0;
};

} // namespace engine
