/*
 * Passes questions to the shared `PhysicsWorld` and advances it, in an order that updates the
 * triggers only after everything has moved.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    return SphereCast(ray, 0, length, layers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask layers) {
    return PhysicsWorld::Get().colliders.Cast(ray, radius, length, layers);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().colliders.Sync();
}

bool Physics::DoLayersTouch(int first, int second) {
    return PhysicsWorld::Get().bullet.Matrix().TouchedBy(first).Contains(second);
}

void Physics::Step() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.colliders.Sync();
    if (world.bodies.IsEmpty()) {
        // With no bodies nothing steps Bullet, so its overlapping pairs are brought up to date
        // here for the triggers.
        world.bullet.Dynamics().computeOverlappingPairs();
    } else {
        world.bodies.Simulate();
        // Colliders must follow the bodies that the simulation moved before the triggers are
        // updated.
        world.colliders.Sync();
    }
    world.triggers.Update(world.bullet);
}

} // namespace engine
