#pragma once

#include "engine/physics/world/BulletWorld.h"
#include "engine/physics/world/ColliderShape.h"

#include <vector>

namespace engine {

class RigidBody;

/// A `RigidBody` while it is not kinematic: Bullet's body, in the shape that its colliders had when it came loose.
class MovingBody {
public:
    MovingBody(RigidBody& owner, BulletWorld& world);
    MovingBody(const MovingBody&) = delete;
    ~MovingBody();

    btRigidBody& Bullet() { return *_body; }

    /// Takes over the owner's speeds, and its placement when something else has moved it, which gives true.
    bool Pull();
    /// Gives the owner the outcome of a step.
    void Push();

private:
    void BuildShape();

    RigidBody& _owner;
    BulletWorld& _world;
    std::vector<std::unique_ptr<ColliderShape>> _parts;
    btCompoundShape _shape{false};
    std::unique_ptr<btRigidBody> _body;
    /// From the owner's origin, along its axes but without its scale.
    Vector3 _centreOfMass{0};
    std::optional<std::uint32_t> _pushedVersion;
};

} // namespace engine
