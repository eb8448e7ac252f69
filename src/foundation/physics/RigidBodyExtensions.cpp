/*
 * Finds the bodies that joints link together and moves them as one rigid group. `MoveTo` collects
 * the group, notes each pose relative to the main body, places the main body and then the others
 * from those notes. It then starts `SetJointIndestructible`, which lifts the limits of the
 * connected bodies' joints while the physics settles. Each search reads the scene's joints anew,
 * so nothing is cached between calls.
 */
#include "foundation/physics/RigidBodyExtensions.h"

#include "engine/scene/SceneTree.h"
#include "foundation/collections/CollectionExtensions.h"
#include "foundation/math/MathHelper.h"
#include "foundation/physics/PhysicsHelper.h"

namespace Extensions {
namespace {

/// How long the physics needs to settle after a jump.
constexpr int SETTLING_STEPS = 2;

/// A depth-first walk along the scene's joints, in either direction.
class JointSearch {
public:
    explicit JointSearch(LayerMask layerMask) {
        BraskoPhysics::PhysicsHelper::GetJointsAndTheirRigidbodies(_joints, _owners, layerMask);
    }

    void Visit(RigidBody* body, std::vector<Ref<RigidBody>>& visited) const {
        // The null test covers a joint without a connected body. The visited test ends the
        // recursion, as each joint also leads back to where the walk came from.
        if (body == nullptr || CollectionExtensions::Contains(visited, body)) {
            return;
        }
        visited.emplace_back(body);
        // A joint sits on one body and names the other, so both ends are compared. If A's joint
        // and C's joint both name B, a walk from A reaches B through the joint's target, and then
        // C through its owner.
        for (std::size_t i = _joints.size(); i-- > 0;) {
            RigidBody* connected = _joints[i]->ConnectedBody();
            if (connected == body) {
                Visit(_owners[i], visited);
            } else if (_owners[i].Get() == body) {
                Visit(connected, visited);
            }
        }
    }

private:
    std::vector<Ref<Joint>> _joints;
    std::vector<Ref<RigidBody>> _owners;
};

/// A connected body's place, as seen from the body that is moved.
struct RelativePose {
    Ref<RigidBody> body;
    Vector3 position;
    Quaternion rotation;
};

/// A joint's limits, as they were.
struct JointLimits {
    Ref<Joint> joint;
    float breakForce = 0;
    float breakTorque = 0;
};

} // namespace

std::vector<Ref<RigidBody>> GetConnectedBodies(RigidBody& body, LayerMask layerMask) {
    std::vector<Ref<RigidBody>> bodies;
    JointSearch(layerMask).Visit(&body, bodies);
    // The walk records its starting body first, so the list is never empty here and its first
    // element is the body itself.
    bodies.erase(bodies.begin());
    return bodies;
}

std::vector<Ref<RigidBody>> MoveTo(RigidBody& body, Vector3 position, Quaternion rotation, LayerMask layerMask) {
    const std::vector<Ref<RigidBody>> bodies = GetConnectedBodies(body, layerMask);
    std::vector<RelativePose> poses;
    for (const Ref<RigidBody>& other : bodies) {
        // Every pose is read before anything moves, since it is relative to the body's old place.
        poses.push_back({other, body.GetTransform().InverseTransformPoint(other->Position()),
                         MathHelper::GetRelativeQuaternion(body.Rotation(), other->Rotation())});
    }
    body.SetPosition(position);
    body.SetRotation(rotation);
    for (const RelativePose& pose : poses) {
        // Goes through the body's new transform, so the body has to be placed first. Without
        // rotation, a body moved from x = 0 to x = 10 takes a neighbour from x = 2 to x = 12.
        pose.body->SetPosition(body.GetTransform().TransformPoint(pose.position));
        pose.body->SetRotation(rotation * pose.rotation);
    }
    // The routine needs a component to run on, and any will do. In a scene without one, the joints
    // keep their limits.
    if (const Ref<Component> host = SceneTree::FindComponent<Component>()) {
        host->StartRoutine(SetJointIndestructible(bodies, SETTLING_STEPS));
    }
    return bodies;
}

// The list is taken by value because the routine outlives the call that started it.
Routine SetJointIndestructible(std::vector<Ref<RigidBody>> bodies, int forFrames) {
    std::vector<JointLimits> kept;
    for (const Ref<RigidBody>& body : bodies) {
        const Ref<Joint> joint = body ? body->GetComponent<Joint>() : Ref<Joint>();
        // Limits that are both infinite may be an earlier call's, and restoring those would make them last.
        if (joint && !(std::isinf(joint->BreakForce()) && std::isinf(joint->BreakTorque()))) {
            // Both limits are noted before either is overwritten. A joint with just one infinite
            // limit is included too, and gets exactly that pair back.
            kept.push_back({joint, joint->BreakForce(), joint->BreakTorque()});
            joint->SetBreakForce(Math::INFINITE);
            joint->SetBreakTorque(Math::INFINITE);
        }
    }
    for (int step = 0; step < forFrames; ++step) {
        co_await NextStep();
    }
    for (const JointLimits& limits : kept) {
        // The joint may have gone during the wait, so its reference is tested again.
        if (limits.joint) {
            limits.joint->SetBreakForce(limits.breakForce);
            limits.joint->SetBreakTorque(limits.breakTorque);
        }
    }
}

} // namespace Extensions
