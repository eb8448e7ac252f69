/*
 * Registers joints with the physics world's bodies while they are enabled, and describes their
 * connected body and break limits.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Joint, type) {
    type.Property("connectedBody", &Joint::ConnectedBody, &Joint::SetConnectedBody)
        .Field("breakForce", &Joint::_breakForce)
        .Field("breakTorque", &Joint::_breakTorque);
}

void Joint::SetConnectedBody(const Ref<RigidBody>& body) {
    _connectedBody = body;
    // A joint that is off only stores the body; `OnEnable` adds it with that body later.
    if (IsActiveAndEnabled()) {
        PhysicsWorld::Get().bodies.Add(*this);
    }
}

void Joint::OnEnable() {
    PhysicsWorld::Get().bodies.Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Get().bodies.Remove(*this);
}

} // namespace engine
