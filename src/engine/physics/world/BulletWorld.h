#pragma once

#include "engine/physics/world/CollisionMatrix.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;

/// Bullet's world, told which of its objects can meet. Each collider is a static object in it, and each moving
/// `RigidBody` a dynamic one besides.
class BulletWorld {
public:
    BulletWorld();

    /// Null for a body.
    static Collider* ColliderOf(const btCollisionObject& object);
    static btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy);

    void AddCollider(btCollisionObject& object, Collider& collider);
    void AddBody(btRigidBody& body, int layer);
    /// Moves all the broad phase's boxes at once, but not the objects in them.
    void ShiftBroadphase(const btVector3& offset);
    bool DoOverlap(btCollisionObject& first, btCollisionObject& second);

    const CollisionMatrix& Matrix() const { return _matrix; }
    btDbvtBroadphase& Broadphase() { return _broadphase; }
    btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }

private:
    static btDefaultCollisionConstructionInfo SmallPools();

    /// Keeps only the pairs that can matter: a trigger with a collider, and a body with something solid.
    class PairFilter final : public btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    /// Makes contacts for bodies alone.
    class Dispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;

        bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;
    };

    CollisionMatrix _matrix;
    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration{SmallPools()};
    Dispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

} // namespace engine
