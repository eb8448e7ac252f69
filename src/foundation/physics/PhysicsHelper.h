#pragma once

#include "engine/Engine.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace BraskoPhysics {

/// Small physics routines. An impulse acts along one axis and is meant for body A; body B gets its negative.
class PhysicsHelper {
public:
    /// After this impulse, A is faster than B by `wantSpeedDelta`.
    static float CalculateRequiredImpulse(float invMassA, float invMassB, float velA, float velB, float wantSpeedDelta);
    static float CalculateCollisionImpulse(float invMassA, float invMassB, float velA, float velB, float bounce);
    static float CalculateBrakingImpulse(float invMassA, float invMassB, float velA, float velB, float maxImpulse);
    static float CalculateFrictionImpulse(float invMassA, float invMassB, float velA, float velB, float normalImpulse,
                                          float frictionCoeff);

    /// Gives A's shortest way out of B, which is negative when they are apart. Touching counts as colliding.
    static bool DoBoundsCollisionTest(const Bounds& boundsA, const Bounds& boundsB, Vector3& normal,
                                      float& penetration);
    /// The distance is in multiples of `rayDir`, and 0 for a start inside the circle's near half.
    static bool DoRayCircleTest(Vector2 rayStart, Vector2 rayDir, Vector2 circlePos, float circleRadius,
                                float& rayHitDist);

    /// The active joints on those layers, and at the same index the body that each sits on.
    static void GetJointsAndTheirRigidbodies(std::vector<Ref<Joint>>& joints, std::vector<Ref<RigidBody>>& rigidbodies,
                                             LayerMask layerMask);
};

} // namespace BraskoPhysics
