/*
 * Builds the shapes of colliders, each in two forms: one that Bullet simulates and a `Cast` that
 * sweeps a sphere against the exact geometry. Casts take place in the shape's own space, into
 * which `ColliderSet` turns the sweep. Boxes, capsules and single triangles all go through
 * `CastAtConvex` and differ only in how they find their nearest point. Meshes share one search
 * tree among their colliders, which lives as long as a shape uses it.
 */
#include "engine/physics/world/ColliderShape.h"

#include "engine/core/Lasting.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <unordered_map>

namespace engine {
namespace {

constexpr float TOUCHING = 1e-4f;
// An approach slower than this counts as passing by or moving away, which also keeps the division
// by it in bounds.
constexpr float LEAST_APPROACH = 1e-6f;
constexpr int MOST_ADVANCES = 32;
/// Bullet rounds a box's edges by its margin.
constexpr float BOX_MARGIN = 0.002f;

/// Advances to the plane that supports a convex shape at its nearest point, again and again. That never overshoots,
/// reaches a face in one go, and an edge in a few.
template <class NearestPoint>
std::optional<SweepHit> CastAtConvex(const Sweep& sweep, float reach, const NearestPoint& nearestPoint) {
    SweepHit hit{0, -sweep.direction};
    for (int advance = 0; advance < MOST_ADVANCES; ++advance) {
        const btVector3 centre = sweep.origin + sweep.direction * hit.distance;
        const btVector3 away = centre - nearestPoint(centre);
        const float separation = away.length();
        // Closer than this, the difference is too short to give a reliable direction, so the last
        // normal stays. A ray, whose reach is zero, ends this way on the surface it hits.
        if (separation > TOUCHING) {
            hit.normal = away / separation;
        }
        const float gap = separation - reach;
        if (gap <= TOUCHING) {
            // Touching before the first advance means that the sweep starts in the shape, which
            // does not count as a hit.
            return advance > 0 ? std::optional(hit) : std::nullopt;
        }
        const float approach = -hit.normal.dot(sweep.direction);
        if (approach < LEAST_APPROACH) {
            return std::nullopt;
        }
        // The direction must have length 1 for this to be a distance. A sphere of radius 0.5
        // heading straight for a face 2 away has a gap of 1.5 and an approach of 1, so it advances
        // 1.5 and touches in the next round. At an approach of 0.5 it would advance 3.
        hit.distance += gap / approach;
        if (hit.distance > sweep.length) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// The shape of a `BoxCollider`.
class BoxShape final : public ColliderShape {
public:
    // Casts use the true extents, even zero ones. Bullet's box is at least as thick as its margin,
    // which it takes off the extents inside.
    explicit BoxShape(Vector3 extents)
        : _extents(ToBullet(extents)), _box(ToBullet(glm::max(extents, Vector3(BOX_MARGIN)))) {
        _box.setMargin(BOX_MARGIN);
    }

    btCollisionShape& Bullet() override { return _box; }

    std::optional<SweepHit> Cast(const Sweep& sweep) const override {
        // Clamping gives the nearest point of the box: with extents of 1, (3, 0.5, 0) becomes (1,
        // 0.5, 0). A point inside stays as it is, at separation zero.
        return CastAtConvex(sweep, sweep.radius, [this](btVector3 point) {
            point.setMin(_extents);
            point.setMax(-_extents);
            return point;
        });
    }

private:
    btVector3 _extents;
    btBoxShape _box;
};

/// The shape of a `CapsuleCollider` or a `SphereCollider`.
class CapsuleShape final : public ColliderShape {
public:
    // The spine runs between the centres of the two caps, so a radius of 0.5 and a spine of 1
    // stand 2 high.
    CapsuleShape(float radius, float spine) : _radius(radius), _halfSpine(spine / 2) {
        if (spine > 0) {
            _shape = std::make_unique<btCapsuleShape>(radius, spine);
        } else {
            _shape = std::make_unique<btSphereShape>(radius);
        }
    }

    btCollisionShape& Bullet() override { return *_shape; }

    std::optional<SweepHit> Cast(const Sweep& sweep) const override {
        // Sweeping a sphere against a capsule is the same as sweeping a point against the spine
        // with both radii added, so only the spine is clamped here.
        return CastAtConvex(sweep, sweep.radius + _radius, [this](const btVector3& point) {
            return btVector3(0, Math::Clamp(point.y(), -_halfSpine, _halfSpine), 0);
        });
    }

private:
    float _radius;
    float _halfSpine;
    std::unique_ptr<btCollisionShape> _shape;
};

/// The triangles of a mesh with their search tree, shared by all its colliders.
struct TriangleTree {
    // The shape points into these triangles, so they are declared first and destroyed last.
    btTriangleMesh triangles;
    /// Null when there are none.
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<TriangleTree> BuildTree(const MeshData& data) {
    auto tree = std::make_shared<TriangleTree>();
    for (const MeshData::Triangles& indices : data.submeshes) {
        // Indices left over after the last full triangle are ignored: 7 indices give two
        // triangles.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const auto corner = [&](std::size_t index) { return ToBullet(data.positions.at(indices[first + index])); };
            tree->triangles.addTriangle(corner(0), corner(1), corner(2));
        }
    }
    if (tree->triangles.getNumTriangles() > 0) {
        tree->shape = std::make_unique<btBvhTriangleMeshShape>(&tree->triangles, true);
    }
    return tree;
}

/// The trees that are in use, by the instance id of their mesh.
struct TriangleTrees {
    // Weak pointers let a tree go with its last shape. The entry stays, and `Triangles` fills it
    // again when it is next needed.
    std::unordered_map<std::uint64_t, std::weak_ptr<TriangleTree>> byMesh;
};

/// Keeps the nearest hit among the triangles that it is given.
class TriangleCaster final : public btTriangleCallback {
public:
    explicit TriangleCaster(const Sweep& sweep) : _sweep(sweep) {}

    const std::optional<SweepHit>& Nearest() const { return _nearest; }

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // A triangle without area has no plane to find a nearest point on.
        if ((corners[1] - corners[0]).cross(corners[2] - corners[0]).fuzzyZero()) {
            return;
        }
        const auto nearestPoint = [&](const btVector3& point) {
            btSubSimplexClosestResult result;
            _solver.closestPtPointTriangle(point, corners[0], corners[1], corners[2], result);
            return result.m_closestPointOnSimplex;
        };
        if (const std::optional<SweepHit> hit = CastAtConvex(_sweep, _sweep.radius, nearestPoint)) {
            _nearest = hit;
            // The shortened sweep rejects anything farther, so whichever hit comes later can
            // replace the earlier one without a comparison.
            _sweep.length = hit->distance;
        }
    }

private:
    Sweep _sweep;
    btVoronoiSimplexSolver _solver;
    std::optional<SweepHit> _nearest;
};

/// The shape of a `MeshCollider`.
class TriangleShape final : public ColliderShape {
public:
    TriangleShape(std::shared_ptr<TriangleTree> tree, Vector3 scale)
        : _tree(std::move(tree)), _scaled(_tree->shape.get(), ToBullet(scale)) {}

    btCollisionShape& Bullet() override { return _scaled; }

    std::optional<SweepHit> Cast(const Sweep& sweep) const override {
        const Vector3 start = FromBullet(sweep.origin);
        const Vector3 end = FromBullet(sweep.origin + sweep.direction * sweep.length);
        // The search box must hold the whole sphere all along the way. From x = 0 to x = 10 with a
        // radius of 0.5, it spans -0.5001 to 10.5001.
        const float reach = sweep.radius + TOUCHING;
        TriangleCaster caster(sweep);
        _scaled.processAllTriangles(&caster, ToBullet(glm::min(start, end) - reach),
                                    ToBullet(glm::max(start, end) + reach));
        return caster.Nearest();
    }

private:
    // The scaled shape holds a bare pointer into the tree, so the tree must be set before it and
    // outlive it.
    std::shared_ptr<TriangleTree> _tree;
    btScaledBvhTriangleMeshShape _scaled;
};

} // namespace

std::unique_ptr<ColliderShape> ColliderShape::Box(Vector3 size) {
    // A mirrored scale can make a size negative: (-2, 4, 6) gives extents of (1, 2, 3).
    return std::make_unique<BoxShape>(glm::abs(size) / 2.0f);
}

std::unique_ptr<ColliderShape> ColliderShape::Capsule(float radius, float spine) {
    // A negative spine becomes zero, which makes a sphere.
    return std::make_unique<CapsuleShape>(radius, std::max(spine, 0.0f));
}

std::unique_ptr<ColliderShape> ColliderShape::Triangles(const Mesh& mesh, Vector3 scale) {
    std::weak_ptr<TriangleTree>& known = Lasting<TriangleTrees>().byMesh[mesh.InstanceId()];
    std::shared_ptr<TriangleTree> tree = known.lock();
    if (tree == nullptr) {
        tree = BuildTree(mesh.Data());
        known = tree;
    }
    // A zero on any axis would flatten every triangle, so there is no shape. Negative scales are
    // let through.
    if (tree->shape == nullptr || scale.x * scale.y * scale.z == 0) {
        return nullptr;
    }
    return std::make_unique<TriangleShape>(std::move(tree), scale);
}

} // namespace engine
