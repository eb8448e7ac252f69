#pragma once

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"

/// Operations on rigid bodies that are held together by joints.
namespace Extensions {

/// Each body that joints on those layers link to this one, directly or through others; never the body itself.
std::vector<Ref<RigidBody>> GetConnectedBodies(RigidBody& body, LayerMask layerMask = LayerMask::All());
/// Moves the body and all that is connected to it, without breaking their joints. Gives the connected bodies.
std::vector<Ref<RigidBody>> MoveTo(RigidBody& body, Vector3 position, Quaternion rotation,
                                   LayerMask layerMask = LayerMask::All());
/// Makes each body's first joint unbreakable for a number of physics steps.
Routine SetJointIndestructible(std::vector<Ref<RigidBody>> bodies, int forFrames);

} // namespace Extensions
