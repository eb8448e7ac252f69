/*
 * Steps the moving bodies and the joints between them. Each step pulls the state of the components
 * into their Bullet counterparts, links joints that have no constraint yet, simulates, pushes the
 * results back and destroys overloaded joints. Constraints refer directly to Bullet's bodies, so
 * they are dropped before a body goes and made again at the next step.
 */
#include "engine/physics/world/BodySet.h"

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/world/MovingBody.h"

namespace engine {

/// Bullet's constraint for a `Joint`, which holds two bodies as they stand now.
class JointLink {
public:
    // The joint's frame is the first body's own, expressed again in the second's space, so both
    // coincide at this moment. With unrotated bodies at x = 3 and x = 1, the second frame lies at
    // x = 2.
    JointLink(BulletWorld& world, btRigidBody& first, btRigidBody& second)
        : _world(world), _constraint(first, second, btTransform::getIdentity(),
                                     second.getWorldTransform().inverseTimes(first.getWorldTransform())) {
        _constraint.setJointFeedback(&_load);
        // The flag stops the two linked bodies from colliding with each other.
        _world.Dynamics().addConstraint(&_constraint, true);
    }

    // Bullet keeps the addresses of the constraint and its feedback, so a link must stay where it
    // was made.
    JointLink(const JointLink&) = delete;
    ~JointLink() { _world.Dynamics().removeConstraint(&_constraint); }

    bool IsOverloaded(const Joint& joint) const {
        return _load.m_appliedForceBodyA.length() > joint.BreakForce() ||
               _load.m_appliedTorqueBodyA.length() > joint.BreakTorque();
    }

private:
    BulletWorld& _world;
    btFixedConstraint _constraint;
    btJointFeedback _load;
};

BodySet::BodySet(BulletWorld& world) : _world(world) {}

BodySet::~BodySet() = default;

void BodySet::Add(RigidBody& body) {
    _bodies[body.InstanceId()].owner = &body;
}

void BodySet::Remove(const RigidBody& body) {
    if (_bodies.contains(body.InstanceId())) {
        // Any constraint might refer to this body's counterpart, so all go before it is erased.
        UnlinkJoints();
        _bodies.erase(body.InstanceId());
    }
}

void BodySet::Add(Joint& joint) {
    _joints[joint.InstanceId()] = {&joint, nullptr};
}

void BodySet::Remove(const Joint& joint) {
    _joints.erase(joint.InstanceId());
}

void BodySet::Simulate() {
    PullBodies();
    LinkJoints();
    // With zero substeps Bullet takes the whole time as one step and carries no remainder over.
    _world.Dynamics().stepSimulation(Time::STEP, 0);
    for (auto& [id, body] : _bodies) {
        body.counterpart->Push();
    }
    BreakJoints();
}

MovingBody* BodySet::Find(const RigidBody* body) const {
    const auto entry = body != nullptr ? _bodies.find(body->InstanceId()) : _bodies.end();
    return entry != _bodies.end() ? entry->second.counterpart.get() : nullptr;
}

void BodySet::PullBodies() {
    bool wasAnyPlaced = false;
    for (auto& [id, body] : _bodies) {
        if (body.counterpart == nullptr) {
            body.counterpart = std::make_unique<MovingBody>(*body.owner, _world);
        }
        // `Pull` stands first so that it runs for every body, even after one has reported true.
        wasAnyPlaced = body.counterpart->Pull() || wasAnyPlaced;
    }
    // Otherwise a joint would drag a body back to where it was before the world shifted.
    if (wasAnyPlaced) {
        UnlinkJoints();
    }
}

void BodySet::LinkJoints() {
    const auto bodyOrGround = [](MovingBody* body) -> btRigidBody& {
        return body != nullptr ? body->Bullet() : btTypedConstraint::getFixedBody();
    };
    for (auto& [id, joint] : _joints) {
        if (joint.counterpart != nullptr) {
            continue;
        }
        MovingBody* first = Find(joint.owner->GetComponent<RigidBody>());
        MovingBody* second = Find(joint.owner->ConnectedBody());
        // A joint whose own body is not simulated hangs the connected body on the ground instead,
        // so `first` is null only if both are.
        if (first == nullptr) {
            std::swap(first, second);
        }
        // Equal means that neither is simulated or that both are the same body. The joint then
        // stays unlinked and is tried again next step.
        if (first != second) {
            joint.counterpart = std::make_unique<JointLink>(_world, first->Bullet(), bodyOrGround(second));
        }
    }
}

void BodySet::UnlinkJoints() {
    for (auto& [id, joint] : _joints) {
        joint.counterpart.reset();
    }
}

void BodySet::BreakJoints() {
    // Destroying a joint can change `_joints`, so the broken ones are gathered before any is
    // destroyed.
    std::vector<Ref<Joint>> broken;
    for (const auto& [id, joint] : _joints) {
        if (joint.counterpart != nullptr && joint.counterpart->IsOverloaded(*joint.owner)) {
            broken.emplace_back(joint.owner);
        }
    }
    for (const Ref<Joint>& joint : broken) {
        DestroyNow(joint);
    }
}

} // namespace engine
