#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes its object tumble under gravity, in the shape of the colliders on it and below it. When its transform or an
/// ancestor is moved, the body goes along and keeps its speed. A kinematic one stays where its transform puts it.
class RigidBody : public Component {
    ENGINE_TYPE(RigidBody, Component)

public:
    bool IsKinematic() const { return _isKinematic; }
    /// Becoming kinematic stops the body.
    void SetKinematic(bool isKinematic);

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    /// Radians per second, about the world's axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity) { _angularVelocity = velocity; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    float Mass() const { return _mass; }
    float Bounciness() const { return _bounciness; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isKinematic = false;
    float _mass = 1;
    float _bounciness = 0.25f;
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
};

} // namespace engine
