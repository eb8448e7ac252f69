/*
 * Decides on jumps by simulating the heroine's motion ahead for several plans, a plan being the
 * list of steps at which she jumps. `Survival` scores a plan by the steps she lives, up to
 * `HORIZON`, and `BestSurvival` also tries a second jump after the first. `ShouldJump` weighs
 * jumping now against waiting or not jumping, while `MayJump` only asks whether a jump now does no
 * harm. The calls share `_path`, which each simulation overwrites.
 */
#include "drive/autoplay/JumpPlanner.h"

#include "engine/physics/Physics.h"
#include "foundation/GlobalDefines.h"
#include "run/heroine/Player.h"

#include <algorithm>

namespace drive {
namespace {

// All in physics steps.
constexpr int HORIZON = 60;
/// A jump that can wait this long is put off.
constexpr int MARGIN = 4;
constexpr int LONGEST_DELAY = 32;
/// She must have this long on the ground after a plan's last flight, to be able to jump again.
constexpr int RECOVERY = 8;

constexpr float MISSILE_SIGHT = 30;
constexpr float MISSILE_JUMP_DISTANCE = 4.5f;
constexpr float BODY_RADIUS = 0.5f;
constexpr float HEAD_HEIGHT = 0.9f;

bool MeetsHazard(Vector3 from, Vector3 to) {
    const LayerMask hazards = LayerMask::Of({GlobalDefines::LAYER_DEATHHAZARD, GlobalDefines::LAYER_DRONE});
    // Two spheres stand for the body: with radius 0.5, and the upper one 0.9 higher, they reach
    // from 0.5 below the position to 1.4 above it.
    const float length = glm::distance(from, to);
    return Physics::SphereCast({from, to - from}, BODY_RADIUS, length, hazards) ||
           Physics::SphereCast({from + Axis::UP * HEAD_HEIGHT, to - from}, BODY_RADIUS, length, hazards);
}

bool HasJumpLeft(const Player& player) {
    return player._pState() == Player::eState::ALIVE && player._pJumpCount() < player._pMaxJumpCount();
}

bool IsMissileComing(Vector3 position, float distance) {
    return Physics::SphereCast({position + Axis::UP * HEAD_HEIGHT / 2.0f, Axis::RIGHT}, HEAD_HEIGHT, distance,
                               LayerMask::Of({GlobalDefines::LAYER_MISSILE}))
        .has_value();
}

} // namespace

bool JumpPlanner::MayJump(const Player& player) {
    return HasJumpLeft(player) && !IsMissileComing(player._pPosition3D(), MISSILE_SIGHT) &&
           Survival(player, {0}) >= HORIZON;
}

bool JumpPlanner::ShouldJump(const Player& player) {
    if (!HasJumpLeft(player)) {
        return false;
    }
    // `MeetsHazard` does not look at the missile layer, so missiles are dealt with here, before
    // any simulation.
    if (player._pIsOnGround() && IsMissileComing(player._pPosition3D(), MISSILE_JUMP_DISTANCE)) {
        return true;
    }
    const int withoutJump = Survival(player, {});
    if (withoutJump >= HORIZON) {
        return false;
    }
    const int now = BestSurvival(player, 0);
    // If she would die at step 18, the delays 4, 8, 12 and 16 are tried. When one does at least as
    // well as jumping now, she waits, and the question is put again at the next call.
    for (int delay = MARGIN; delay < withoutJump; delay += MARGIN) {
        if (BestSurvival(player, delay) >= now) {
            return false;
        }
    }
    return now > withoutJump;
}

int JumpPlanner::BestSurvival(const Player& player, int step) {
    int best = Survival(player, {step});
    // The second jump follows 8, 12 and so on up to 32 steps after the first. The search ends once
    // a plan lasts the whole horizon.
    for (int delay = 2 * MARGIN; delay <= LONGEST_DELAY && best < HORIZON; delay += MARGIN) {
        best = std::max(best, Survival(player, {step, step + delay}));
    }
    return best;
}

int JumpPlanner::Survival(const Player& player, const Plan& plan) {
    MoveSim::PointInTime sample = player._pCurrentMoveSimSample();
    sample._position3D = {player._pPositionXY(), player._pPositionXZ().y};
    sample._velocity2D = player._pVelocity2D();
    _path = player._pMoveSim();
    int jumpCount = player._pJumpCount();
    int lastFlight = 0;

    // Goes past the horizon when a flight is still on. If she is last in the air at step 69, the
    // loop runs through step 76, so that landing just before a hazard counts as death.
    for (int step = 0; step < HORIZON || step < lastFlight + RECOVERY; ++step) {
        const bool jumps = jumpCount < player._pMaxJumpCount() && std::count(plan.begin(), plan.end(), step) > 0;
        if (jumps) {
            // A jump never slows a faster rise. The count picks the speed for this jump before it
            // goes up.
            sample._velocity2D.y = std::max(sample._velocity2D.y, player._pJumpSpeeds()[jumpCount++]);
        }
        if (jumps || _path._pIsSimComplete()) {
            _path.Calculate(sample._position3D, sample._velocity2D, player._pMotion(), jumps);
        }
        const Vector3 from = sample._position3D;
        _path.Sample(sample);
        if (_path._pIsDeath() || MeetsHazard(from, sample._position3D)) {
            // A death beyond the horizon gives 59, so it never ranks as high as survival.
            return std::min(step, HORIZON - 1);
        }
        if (_path._pOnGround()) {
            // Landing gives all jumps back. Beyond the horizon, only the flight that was already
            // on prolongs the loop, and not a later one.
            jumpCount = 0;
        } else if (step < HORIZON || step == lastFlight + 1) {
            lastFlight = step;
        }
    }
    return HORIZON;
}

} // namespace drive
