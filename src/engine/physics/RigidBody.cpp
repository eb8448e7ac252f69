/*
 * Keeps a body in the simulated set just while it is enabled and not kinematic. Its position and
 * rotation are read from and written to the transform, with no second copy here.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(RigidBody, type) {
    type.Property("kinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Field("mass", &RigidBody::_mass)
        .Field("bounciness", &RigidBody::_bounciness)
        .Field("velocity", &RigidBody::_velocity)
        .Field("angularVelocity", &RigidBody::_angularVelocity);
}

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) {
        _velocity = Vector3(0);
        _angularVelocity = Vector3(0);
    }
    // The speeds above are cleared even for a disabled body, which enters the set in `OnEnable` if
    // it is not kinematic by then.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (isKinematic) {
        PhysicsWorld::Get().bodies.Remove(*this);
    } else {
        // Repeating this does no harm, as `Add` finds the existing entry and keeps its
        // counterpart.
        PhysicsWorld::Get().bodies.Add(*this);
    }
}

Vector3 RigidBody::Position() const {
    return GetTransform().Position();
}

void RigidBody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

Quaternion RigidBody::Rotation() const {
    return GetTransform().Rotation();
}

void RigidBody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
}

void RigidBody::OnEnable() {
    if (!_isKinematic) {
        PhysicsWorld::Get().bodies.Add(*this);
    }
}

void RigidBody::OnDisable() {
    // A kinematic body has no entry, and `Remove` then does nothing.
    PhysicsWorld::Get().bodies.Remove(*this);
}

} // namespace engine
