/*
 * Simulates a rigid body as a compound of its convex colliders, with Bullet's origin at the mean
 * of their centres. The constructor builds the shape first, because the inertia and the first
 * `Pull` depend on it. `Pull` carries speeds and placement to Bullet, and `Push` carries them
 * back. The transform's version, kept by `Push`, tells the next `Pull` whether something else has
 * moved the owner.
 */
#include "engine/physics/world/MovingBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float FRICTION = 0.6f;
constexpr float ANGULAR_DAMPING = 0.1f;
constexpr float LEAST_MASS = 0.001f;

} // namespace

MovingBody::MovingBody(RigidBody& owner, BulletWorld& world) : _owner(owner), _world(world) {
    BuildShape();
    // Bullet takes a mass of 0 for a static body, so the lower bound keeps this one moving.
    const float mass = std::max(owner.Mass(), LEAST_MASS);
    btVector3 inertia(mass, mass, mass);
    if (!_parts.empty()) {
        _shape.calculateLocalInertia(mass, inertia);
    }
    _body = std::make_unique<btRigidBody>(mass, nullptr, &_shape, inertia);
    _body->setFriction(FRICTION);
    _body->setRestitution(owner.Bounciness());
    _body->setDamping(0, ANGULAR_DAMPING);
    // Debris lives for seconds, and must fall when its floor is switched off.
    _body->setActivationState(DISABLE_DEACTIVATION);
    // Places the body before the world sees it. `_pushedVersion` is still empty and equals no
    // version, so this first call always takes the placement.
    Pull();
    world.AddBody(*_body, owner.Owner().Layer());
}

MovingBody::~MovingBody() {
    _world.Dynamics().removeRigidBody(_body.get());
}

bool MovingBody::Pull() {
    _body->setLinearVelocity(ToBullet(_owner.Velocity()));
    _body->setAngularVelocity(ToBullet(_owner.AngularVelocity()));

    const Transform& transform = _owner.GetTransform();
    if (_pushedVersion == transform.WorldVersion()) {
        return false;
    }
    const Quaternion rotation = transform.Rotation();
    // Bullet's origin is the centre of mass, not the owner's. With the owner at x = 10, unrotated,
    // and the centre 2 along x, Bullet gets 12, and `Push` takes the 2 off again.
    _body->setCenterOfMassTransform(ToBullet(transform.Position() + rotation * _centreOfMass, rotation));
    return true;
}

void MovingBody::Push() {
    _owner.SetVelocity(FromBullet(_body->getLinearVelocity()));
    _owner.SetAngularVelocity(FromBullet(_body->getAngularVelocity()));

    Transform& transform = _owner.GetTransform();
    const Quaternion rotation = FromBullet(_body->getOrientation());
    transform.SetRotation(rotation);
    transform.SetPosition(FromBullet(_body->getCenterOfMassPosition()) - rotation * _centreOfMass);
    // Read after both setters, so that this move is not taken for someone else's in the next
    // `Pull`.
    _pushedVersion = transform.WorldVersion();
}

void MovingBody::BuildShape() {
    const Vector3 origin = _owner.Position();
    const Quaternion toLocal = glm::inverse(_owner.Rotation());
    std::vector<btTransform> placements;
    for (const Ref<Collider>& collider : _owner.Owner().GetComponentsInChildren<Collider>()) {
        // A collider beneath a nested rigid body belongs to that one, and is passed over here.
        const bool isOwn = collider->Owner().GetComponentInParent<RigidBody>() == &_owner;
        if (!isOwn || !collider->IsEnabled() || collider->IsTrigger()) {
            continue;
        }
        const Transform& transform = collider->GetTransform();
        std::unique_ptr<ColliderShape> part = collider->MakeShape(transform.WorldScale());
        if (part != nullptr && part->Bullet().isConvex()) {
            const Vector3 centre = toLocal * (transform.TransformPoint(collider->Centre()) - origin);
            placements.push_back(ToBullet(centre, toLocal * transform.Rotation()));
            _parts.push_back(std::move(part));
            // A running mean in which each part counts the same, whatever its size. Centres at 0,
            // 3 and 6 give 0, then 1.5, then 3.
            _centreOfMass += (centre - _centreOfMass) / static_cast<float>(_parts.size());
        }
    }
    // Needs its own pass, since the mean is known only once the last part is in. The compound
    // keeps plain pointers to shapes that `_parts` owns.
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        placements[index].getOrigin() -= ToBullet(_centreOfMass);
        _shape.addChildShape(placements[index], &_parts[index]->Bullet());
    }
}

} // namespace engine
