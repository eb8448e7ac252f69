#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class BulletWorld;
class Joint;
class JointLink;
class MovingBody;
class RigidBody;

/// The bodies that are in motion and the joints between them. Bullet's counterparts are made at the next step, when
/// the game has finished placing them.
class BodySet {
public:
    explicit BodySet(BulletWorld& world);
    ~BodySet();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    void Add(Joint& joint);
    void Remove(const Joint& joint);

    bool IsEmpty() const { return _bodies.empty(); }
    void Simulate();

private:
    /// A component with its counterpart, once it has one.
    template <class Owner, class Counterpart>
    struct Entry {
        Owner* owner = nullptr;
        std::unique_ptr<Counterpart> counterpart;
    };

    MovingBody* Find(const RigidBody* body) const;
    void PullBodies();
    void LinkJoints();
    void UnlinkJoints();
    void BreakJoints();

    BulletWorld& _world;
    // By instance id, which puts parents first and makes every run the same.
    std::map<std::uint64_t, Entry<RigidBody, MovingBody>> _bodies;
    std::map<std::uint64_t, Entry<Joint, JointLink>> _joints;
};

} // namespace engine
