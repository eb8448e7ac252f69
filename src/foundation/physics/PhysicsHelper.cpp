/*
 * Computes impulses between two bodies, tests shapes for contact and pairs joints with their
 * bodies, all without stored state. The impulse functions build on one another: collision and
 * braking choose a speed difference for `CalculateRequiredImpulse`, and friction is braking with a
 * limit taken from the normal impulse.
 */
#include "foundation/physics/PhysicsHelper.h"

#include "engine/scene/SceneTree.h"
#include "foundation/math/MathHelper.h"

namespace BraskoPhysics {

float PhysicsHelper::CalculateRequiredImpulse(float invMassA, float invMassB, float velA, float velB,
                                              float wantSpeedDelta) {
    // An impulse changes the speed difference by itself times the sum of the inverse masses, so
    // that sum must not be 0. With inverse masses of 1, speeds 3 and 1 and a wanted difference of
    // 0, the result is -1 and both end at 2.
    return (wantSpeedDelta - (velA - velB)) / (invMassA + invMassB);
}

float PhysicsHelper::CalculateCollisionImpulse(float invMassA, float invMassB, float velA, float velB, float bounce) {
    // A bounce of 0 leaves equal speeds, and 1 reverses the difference. Speeds 4 and 0 with
    // inverse masses of 1 and a bounce of 0.5 need -3, which leaves 1 and 3.
    return CalculateRequiredImpulse(invMassA, invMassB, velA, velB, -(velA - velB) * bounce);
}

float PhysicsHelper::CalculateBrakingImpulse(float invMassA, float invMassB, float velA, float velB, float maxImpulse) {
    // The unclamped impulse would make both speeds equal. `maxImpulse` must not be negative, or
    // the two limits would cross.
    return Math::Clamp(CalculateRequiredImpulse(invMassA, invMassB, velA, velB, 0), -maxImpulse, maxImpulse);
}

float PhysicsHelper::CalculateFrictionImpulse(float invMassA, float invMassB, float velA, float velB,
                                              float normalImpulse, float frictionCoeff) {
    return CalculateBrakingImpulse(invMassA, invMassB, velA, velB, std::abs(normalImpulse * frictionCoeff));
}

bool PhysicsHelper::DoBoundsCollisionTest(const Bounds& boundsA, const Bounds& boundsB, Vector3& normal,
                                          float& penetration) {
    struct Exit {
        float depth;
        Vector3 direction;
    };
    // Each component is how far A must move along that axis to leave B. If A spans 0 to 2 and B
    // spans 1 to 5, going up takes 5 and going down takes 1.
    const Vector3 towardsMax = boundsB.Max() - boundsA.Min();
    const Vector3 towardsMin = boundsA.Max() - boundsB.Min();
    // Of equally short ways out, the earlier is taken.
    const Exit exits[] = {{towardsMax.y, Axis::UP},    {towardsMin.y, Axis::DOWN},    {towardsMin.x, Axis::LEFT},
                          {towardsMax.x, Axis::RIGHT}, {towardsMax.z, Axis::FORWARD}, {towardsMin.z, Axis::BACK}};
    const Exit& shortest = *std::ranges::min_element(exits, {}, &Exit::depth);
    normal = shortest.direction;
    penetration = shortest.depth;
    // A gap on one axis is enough to make the smallest depth negative, so this single test covers
    // all three axes.
    return penetration >= 0;
}

bool PhysicsHelper::DoRayCircleTest(Vector2 rayStart, Vector2 rayDir, Vector2 circlePos, float circleRadius,
                                    float& rayHitDist) {
    const Vector2 offset = rayStart - circlePos;
    float farHit = 0;
    const bool meetsLine =
        MathHelper::SolveQuadratic(Math::SqrLength(rayDir), 2 * glm::dot(offset, rayDir),
                                   Math::SqrLength(offset) - MathHelper::Square(circleRadius), rayHitDist, farHit);
    // For a ray of unit length and a radius of 2, a start at the centre gives -2 and is kept, then
    // raised to 0. A start 1 past the centre gives -3 and is refused.
    if (!meetsLine || rayHitDist < -circleRadius) {
        return false;
    }
    rayHitDist = std::max(rayHitDist, 0.0f);
    return true;
}

void PhysicsHelper::GetJointsAndTheirRigidbodies(std::vector<Ref<Joint>>& joints,
                                                 std::vector<Ref<RigidBody>>& rigidbodies, LayerMask layerMask) {
    joints = SceneTree::FindComponents<Joint>();
    std::erase_if(joints, [&](const Ref<Joint>& joint) { return !layerMask.Contains(joint->Owner().Layer()); });
    rigidbodies.clear();
    for (const Ref<Joint>& joint : joints) {
        // Added even when it is empty, because `JointSearch` relies on both lists having the same
        // indices.
        rigidbodies.push_back(joint->GetComponent<RigidBody>());
    }
}

} // namespace BraskoPhysics
