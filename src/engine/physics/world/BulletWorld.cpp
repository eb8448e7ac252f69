/*
 * Sets up Bullet's world and decides in two stages which objects meet. The broad phase filter
 * keeps pairs by layer and kind, and the dispatcher then makes contacts only for pairs with a
 * body. Triggers get their answer from `DoOverlap` instead. The user pointer tells the kinds
 * apart: it leads to the `Collider` of a static object and is null for a body.
 */
#include "engine/physics/world/BulletWorld.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/BulletMath.h"

namespace engine {
namespace {

bool IsTrigger(const Collider* collider) {
    return collider != nullptr && collider->IsTrigger();
}

/// The collider of a moving body is solid only through that body.
bool IsCarried(const Collider* collider) {
    const Ref<RigidBody> body = collider != nullptr ? collider->Owner().GetComponentInParent<RigidBody>() : nullptr;
    return body && body->IsActiveAndEnabled() && !body->IsKinematic();
}

int GroupOf(int layer) {
    return static_cast<int>(LayerMask::Of({layer}).bits);
}

void ShiftTree(btDbvtNode* node, const btVector3& offset) {
    if (node == nullptr) {
        return;
    }
    node->volume = btDbvtVolume::FromMM(node->volume.Mins() + offset, node->volume.Maxs() + offset);
    // A node stores either its children or its data in the same memory, so this test must come
    // before either is read.
    if (node->isleaf()) {
        auto* proxy = static_cast<btDbvtProxy*>(node->data);
        // The proxy has its own copy of the box, which would no longer match the tree if it stayed
        // behind.
        proxy->m_aabbMin += offset;
        proxy->m_aabbMax += offset;
    } else {
        ShiftTree(node->childs[0], offset);
        ShiftTree(node->childs[1], offset);
    }
}

/// Notes whether any contact is a real one.
struct OverlapProbe final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points that are still apart. A distance of 0.01 does not count,
        // while 0 or -0.01 does.
        isOverlapping = isOverlapping || point.getDistance() <= 0;
        return 0;
    }

    bool isOverlapping = false;
};

} // namespace

/// By default Bullet lays out pools for 4096 contacts ahead, megabytes that it writes to at once. Contacts beyond a
/// pool are allocated one by one, so a smaller pool changes nothing but the memory.
btDefaultCollisionConstructionInfo BulletWorld::SmallPools() {
    constexpr int POOLED = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOLED;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED;
    return info;
}

BulletWorld::BulletWorld() {
    _dynamics.setGravity(ToBullet(Physics::GRAVITY));
    // Bullet now refreshes the boxes of active objects only. Colliders are put to sleep in
    // `AddCollider`, so `ColliderSet` must update their boxes itself when they move.
    _dynamics.setForceUpdateAllAabbs(false);
    _dynamics.getPairCache()->setOverlapFilterCallback(&_filter);
}

Collider* BulletWorld::ColliderOf(const btCollisionObject& object) {
    return static_cast<Collider*>(object.getUserPointer());
}

btCollisionObject& BulletWorld::ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

void BulletWorld::AddCollider(btCollisionObject& object, Collider& collider) {
    const int layer = collider.Owner().Layer();
    object.setUserPointer(&collider);
    object.setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the values of the two that meet, so these leave it to the body.
    object.setFriction(1);
    object.setRestitution(1);
    _dynamics.addCollisionObject(&object, GroupOf(layer), static_cast<int>(_matrix.TouchedBy(layer).bits));
}

void BulletWorld::AddBody(btRigidBody& body, int layer) {
    _dynamics.addRigidBody(&body, GroupOf(layer), static_cast<int>(_matrix.TouchedBy(layer).bits));
}

void BulletWorld::ShiftBroadphase(const btVector3& offset) {
    // The broad phase has one tree for objects that moved lately and one for those at rest, and
    // both must shift.
    for (btDbvt& tree : _broadphase.m_sets) {
        ShiftTree(tree.m_root, offset);
    }
}

bool BulletWorld::DoOverlap(btCollisionObject& first, btCollisionObject& second) {
    OverlapProbe probe;
    // This test does not ask `Dispatcher::needsCollision`, so it also works for two colliders,
    // which would be refused there.
    _dynamics.contactPairTest(&first, &second, probe);
    return probe.isOverlapping;
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Only the first's group is held against the second's mask, which relies on layers touching
    // mutually.
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) {
        return false;
    }
    const Collider* one = ColliderOf(ObjectOf(*first));
    const Collider* other = ColliderOf(ObjectOf(*second));
    const bool hasBody = one == nullptr || other == nullptr;
    const bool hasTrigger = IsTrigger(one) || IsTrigger(other);
    // Exactly one must hold. A body with a solid collider or another body passes, and so does a
    // trigger with any collider. Two solid colliders have neither and a body with a trigger has
    // both, so these pairs are dropped.
    return hasBody != hasTrigger;
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* first, const btCollisionObject* second) {
    const Collider* one = ColliderOf(*first);
    const Collider* other = ColliderOf(*second);
    const bool hasBody = one == nullptr || other == nullptr;
    // A carried collider stays in the world as a static object beside its body. Without these
    // checks the body would collide with its own colliders, and others would hit them twice.
    return hasBody && !IsCarried(one) && !IsCarried(other) && btCollisionDispatcher::needsCollision(first, second);
}

} // namespace engine
