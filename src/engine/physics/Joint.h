#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {

/// Holds the `RigidBody` of its object fast to another, or in place when there is none. It destroys itself under more
/// than its break force or torque. `SceneTree::FindComponents<Joint>()` lists the active ones.
class Joint : public Component {
    ENGINE_TYPE(Joint, Component)

public:
    const Ref<RigidBody>& ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(const Ref<RigidBody>& body);
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> _connectedBody;
    float _breakForce = Math::INFINITE;
    float _breakTorque = Math::INFINITE;
};

} // namespace engine
