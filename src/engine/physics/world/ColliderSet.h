#pragma once

#include "engine/physics/Physics.h"

namespace engine {

class BulletWorld;
struct PlacedCollider;

/// Keeps the running colliders in Bullet's world, where their transforms put them, and casts among them.
class ColliderSet {
public:
    explicit ColliderSet(BulletWorld& world);
    ~ColliderSet();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// Takes up changes of placement, scale and layer.
    void Sync();

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float length, LayerMask layers) const;

private:
    /// What `Sync` looks at in every step, packed close together.
    struct Watch {
        const Transform* transform = nullptr;
        std::uint32_t version = 0;
        int layer = 0;
        std::unique_ptr<PlacedCollider> placed;
    };

    void Enter(Watch& watch);
    void Leave(PlacedCollider& placed);
    void Follow(Watch& watch);
    void ShiftWith(const PlacedCollider& example);

    BulletWorld& _world;
    std::vector<Watch> _watches;
    std::vector<Watch*> _changed;
    std::unordered_map<const Collider*, std::size_t> _indices;
};

} // namespace engine
