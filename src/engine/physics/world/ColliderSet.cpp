#include "engine/physics/world/ColliderSet.h"

#include "engine/physics/world/BulletWorld.h"
#include "engine/physics/world/ColliderShape.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A collider as Bullet knows it. It is in the world whenever it has a shape.
struct PlacedCollider final : btCollisionObject {
    Collider* collider = nullptr;
    std::unique_ptr<ColliderShape> shape;
    Vector3 scale;
    /// The position for which its box in the broad phase was made.
    btVector3 boxedAt{0, 0, 0};
};

namespace {

constexpr float LONGEST_CAST = 100'000;
/// Turning an object makes its world scale waver by less than this.
constexpr float SCALE_TOLERANCE = 1e-5f;
/// Bullet's boxes are 0.02 too large, so one still fits after a move this short.
constexpr float BOX_SLACK = 0.005f;
constexpr float LONGEST_SHIFT = 1000;
constexpr std::size_t FEWEST_FOR_A_SHIFT = 16;

btTransform PlacementOf(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    return ToBullet(transform.TransformPoint(collider.Centre()), transform.Rotation());
}

/// Keeps the nearest hit among the colliders that the broad phase finds along a sweep.
class NearestHit final : public btBroadphaseRayCallback {
public:
    NearestHit(const Sweep& sweep, LayerMask layers) : _sweep(sweep), _layers(layers) {
        for (int axis = 0; axis < 3; ++axis) {
            const float along = sweep.direction[axis];
            m_rayDirectionInverse[axis] = along != 0 ? 1 / along : BT_LARGE_FLOAT;
            m_signs[axis] = along < 0 ? 1 : 0;
        }
        m_lambda_max = sweep.length;
    }

    const std::optional<RaycastHit>& Result() const { return _result; }

    bool process(const btBroadphaseProxy* proxy) override {
        const btCollisionObject& object = BulletWorld::ObjectOf(*proxy);
        const Collider* collider = BulletWorld::ColliderOf(object);
        if (collider != nullptr && _layers.Contains(collider->Owner().Layer())) {
            Try(static_cast<const PlacedCollider&>(object));
        }
        return true;
    }

private:
    void Try(const PlacedCollider& placed) {
        const btMatrix3x3& axes = placed.getWorldTransform().getBasis();
        Sweep local = _sweep;
        local.origin = (_sweep.origin - placed.getWorldTransform().getOrigin()) * axes;
        local.direction = _sweep.direction * axes;
        const std::optional<SweepHit> hit = placed.shape->Cast(local);
        if (!hit || !IsBetter(hit->distance, *placed.collider)) {
            return;
        }
        const btVector3 normal = axes * hit->normal;
        const btVector3 point = _sweep.origin + _sweep.direction * hit->distance - normal * _sweep.radius;
        _result = RaycastHit{FromBullet(point), FromBullet(normal), hit->distance, placed.collider};
        _sweep.length = hit->distance;
    }

    /// The older collider wins a tie, so that the answer does not depend on the shape of the search tree.
    bool IsBetter(float distance, const Collider& collider) const {
        return !_result || distance < _result->distance || collider.InstanceId() < _result->collider->InstanceId();
    }

    Sweep _sweep;
    LayerMask _layers;
    std::optional<RaycastHit> _result;
};

} // namespace

ColliderSet::ColliderSet(BulletWorld& world) : _world(world) {}

ColliderSet::~ColliderSet() = default;

void ColliderSet::Add(Collider& collider) {
    _indices[&collider] = _watches.size();
    Watch& watch = _watches.emplace_back();
    watch.transform = &collider.GetTransform();
    watch.placed = std::make_unique<PlacedCollider>();
    watch.placed->collider = &collider;
    Enter(watch);
}

void ColliderSet::Remove(const Collider& collider) {
    const auto entry = _indices.extract(&collider);
    if (entry.empty()) {
        return;
    }
    const std::size_t index = entry.mapped();
    Leave(*_watches[index].placed);
    if (index + 1 < _watches.size()) {
        _watches[index] = std::move(_watches.back());
        _indices[_watches[index].placed->collider] = index;
    }
    _watches.pop_back();
}

void ColliderSet::Sync() {
    _changed.clear();
    for (Watch& watch : _watches) {
        if (watch.transform->WorldVersion() != watch.version || watch.transform->Owner().Layer() != watch.layer) {
            _changed.push_back(&watch);
        }
    }
    if (_changed.size() >= FEWEST_FOR_A_SHIFT && _changed.size() > _watches.size() / 2) {
        ShiftWith(*_changed[_changed.size() / 2]->placed);
        return;
    }
    for (Watch* watch : _changed) {
        Follow(*watch);
    }
}

std::optional<RaycastHit> ColliderSet::Cast(const Ray& ray, float radius, float length, LayerMask layers) const {
    if (!(length > 0 && Math::SqrLength(ray.direction) > 0)) {
        return std::nullopt;
    }
    const Sweep sweep{ToBullet(ray.origin), ToBullet(ray.direction), radius, std::min(length, LONGEST_CAST)};
    const btVector3 extents(radius, radius, radius);
    NearestHit nearest(sweep, layers);
    _world.Broadphase().rayTest(sweep.origin, ToBullet(ray.PointAt(sweep.length)), nearest, -extents, extents);
    return nearest.Result();
}

void ColliderSet::Enter(Watch& watch) {
    PlacedCollider& placed = *watch.placed;
    watch.version = watch.transform->WorldVersion();
    watch.layer = watch.transform->Owner().Layer();
    placed.scale = watch.transform->WorldScale();
    placed.shape = placed.collider->MakeShape(placed.scale);
    if (placed.shape != nullptr) {
        placed.setCollisionShape(&placed.shape->Bullet());
        placed.setWorldTransform(PlacementOf(*placed.collider));
        placed.boxedAt = placed.getWorldTransform().getOrigin();
        _world.AddCollider(placed, *placed.collider);
    }
}

void ColliderSet::Leave(PlacedCollider& placed) {
    if (placed.shape != nullptr) {
        _world.Dynamics().removeCollisionObject(&placed);
    }
}

void ColliderSet::Follow(Watch& watch) {
    PlacedCollider& placed = *watch.placed;
    const bool isRescaled = glm::distance(watch.transform->WorldScale(), placed.scale) > SCALE_TOLERANCE;
    if (isRescaled || placed.shape == nullptr || watch.transform->Owner().Layer() != watch.layer) {
        Leave(placed);
        Enter(watch);
        return;
    }
    watch.version = watch.transform->WorldVersion();
    const btTransform placement = PlacementOf(*placed.collider);
    const bool isTurned = !(placement.getBasis() == placed.getWorldTransform().getBasis());
    placed.setWorldTransform(placement);
    if (isTurned || placement.getOrigin().distance(placed.boxedAt) > BOX_SLACK) {
        placed.boxedAt = placement.getOrigin();
        _world.Dynamics().updateSingleAabb(&placed);
    }
}

// When most colliders move at once, the world has probably shifted. Moving the whole search tree along, and then
// correcting those that went elsewhere, is far cheaper than taking each one out and putting it back.
void ColliderSet::ShiftWith(const PlacedCollider& example) {
    const btVector3 moved = PlacementOf(*example.collider).getOrigin() - example.boxedAt;
    // A wild offset would round the boxes of all others by more than their slack.
    const btVector3 offset = moved.length() < LONGEST_SHIFT ? moved : btVector3(0, 0, 0);
    _world.ShiftBroadphase(offset);
    for (Watch& watch : _watches) {
        watch.placed->boxedAt += offset;
        Follow(watch);
    }
}

} // namespace engine
