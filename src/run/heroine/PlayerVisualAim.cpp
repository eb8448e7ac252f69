// How the heroine's spine, head and gun arm follow her target.

#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "run/combat/Weapon.h"
#include "run/heroine/Player.h"
#include "run/heroine/PlayerVisual.h"

#include <algorithm>

namespace {

// At full recoil the hand is drawn in from 0.5 to 0.45 from the shoulder.
constexpr float IK_HAND_DISTANCE = 0.5f;
constexpr float IK_HAND_DISTANCE_WITH_RECOIL = 0.45f;
constexpr float IK_ELBOW_DISTANCE = 0.3f;
constexpr float MAX_SPINE_AIM_ANGLE = 60;
/// The shares of the angles to the target that each of the two spine bones takes.
constexpr float SPINE_PITCH_SHARE = 1.0f / 6;
constexpr float SPINE_YAW_SHARE = 0.25f;
constexpr float HEAD_SHARE = 0.5f;
/// The arm's blend changes by these in a second.
constexpr float ARM_LOWER_RATE = -2;
// From fully down, the arm is up in a quarter of a second at this rate, and in a twentieth at the
// snap rate.
constexpr float ARM_RAISE_RATE = 4;
constexpr float ARM_SNAP_RATE = 20;
constexpr float ARM_TURN_RATE = 4;
constexpr float HAND_TURN_DEGREES = 720;
/// The least x of their directions, so that neither points backwards.
constexpr float MIN_ARM_FORWARD = 0.5f;
constexpr float MIN_HAND_FORWARD = -0.1f;

Vector2 FromAbove(Vector3 direction) {
    return {direction.x, direction.z};
}

Vector2 FromTheSide(Vector3 direction) {
    return {glm::length(FromAbove(direction)), direction.y};
}

// The limit applies before the shares are taken. A target 90 degrees to the side counts as 60, so
// one bone yaws by 15; at 40 degrees it yaws by 10.
float SpineAngle(Vector2 from, Vector2 to) {
    return Math::Clamp(-Math::SignedAngle(from, to), -MAX_SPINE_AIM_ANGLE, MAX_SPINE_AIM_ANGLE);
}

} // namespace

void PlayerVisual::OnAnimatorIk(IkGoals& goals) {
    // The tutorial stops time to ask for a shot, and she must still be seen to take aim.
    const float seconds = ActionPhaseFTUEController::_pIsGameFTUEActive() ? Time::UnscaledDelta() : Time::Delta();
    BendSpine(seconds);

    _rightHandIKBlend = Math::Clamp01(_rightHandIKBlend + seconds * ArmBlendRate());
    if (_rightHandIKBlend > 0) {
        AimArm(goals, seconds);
    } else {
        // With the arm fully down, both start again from straight along the track, so the next
        // raise does not swing out of the old target's direction.
        _rightHandIKDirection = Axis::RIGHT;
        _rightHandIKRotation = Math::LookRotation(Axis::RIGHT);
    }
}

void PlayerVisual::BendSpine(float seconds) {
    _spineRotation = Math::MoveTowards(_spineRotation, SpineGoal(), seconds * _spineRotationSpeed);
    for (const Ref<Transform>& bone : _spineBones) {
        bone->Rotate(_spineRotation);
    }
}

Vector3 PlayerVisual::SpineGoal() const {
    // A zero goal straightens the spine at the same limited speed at which it bends, so losing the
    // target causes no jerk.
    if (!_player->_pIsAlive() || !_player->_pHasRightHandTarget()) {
        return {};
    }
    const Vector3 facing = _rightShoulderPointer->Forward();
    const Vector3 toTarget = _player->_pRightHandTargetPosition() - _position;
    return {SpineAngle(FromTheSide(facing), FromTheSide(toTarget)) * SPINE_PITCH_SHARE,
            SpineAngle(FromAbove(facing), FromAbove(toTarget)) * SPINE_YAW_SHARE, 0};
}

// Death lowers the arm even if a target remains. Without a target, a weapon that is firing or
// about to fire snaps the arm up, so that the shot does not come from a hanging hand.
float PlayerVisual::ArmBlendRate() const {
    if (!_player->_pIsAlive()) {
        return ARM_LOWER_RATE;
    }
    if (_player->_pHasRightHandTarget()) {
        return ARM_RAISE_RATE;
    }
    const Ref<Weapon> weapon = _player->_pRightHandWeapon();
    return weapon && (weapon->_pIsDelayedFiring() || weapon->_pIsFiring()) ? ARM_SNAP_RATE : ARM_LOWER_RATE;
}

void PlayerVisual::AimArm(IkGoals& goals, float seconds) {
    // This also runs while the blend falls after the target is lost, so the position is read then
    // too.
    const Vector3 target = _player->_pRightHandTargetPosition();
    goals.lookAt = target;
    goals.lookAtWeight = _rightHandIKBlend * HEAD_SHARE;

    const Vector3 shoulder = _rightShoulderPointer->Position();
    const Vector3 aim = Math::Normalised(target - shoulder);
    // A target straight across the track, (0, 0, 1), becomes (0.5, 0, 1), which turns the arm
    // about 63 degrees from the track.
    const Vector3 armDirection = Math::Normalised(Vector3(std::max(aim.x, MIN_ARM_FORWARD), aim.y, aim.z));
    // The vector moves in a straight line between two directions, so it can be shorter than 1 on
    // the way and bring the hand nearer the shoulder.
    _rightHandIKDirection = Math::MoveTowards(_rightHandIKDirection, armDirection, seconds * ARM_TURN_RATE);

    const Ref<Weapon> weapon = _player->_pRightHandWeapon();
    const float recoil = weapon && weapon->_pIsFiring() ? weapon->_pNormalisedRecoilAmount() : 0;
    goals.rightHandPosition =
        shoulder + _rightHandIKDirection * Math::Lerp(IK_HAND_DISTANCE, IK_HAND_DISTANCE_WITH_RECOIL, recoil);
    goals.rightHandPositionWeight = _rightHandIKBlend;
    goals.rightElbowHint = shoulder + _rightShoulderPointer->Forward() * IK_ELBOW_DISTANCE;
    goals.rightElbowHintWeight = _rightHandIKBlend;

    // The hand starts from the unlimited aim and has a looser limit than the arm, so it can turn
    // the full 90 degrees to a target straight across.
    const Vector3 handDirection{std::max(aim.x, MIN_HAND_FORWARD), aim.y, aim.z};
    // The offset is multiplied on the right, so it turns the hand about its own axes after it has
    // been aimed.
    const Quaternion handRotation =
        Math::LookRotation(handDirection, _lookMarker->Up()) * Math::Euler(_rightHandIKOffset);
    _rightHandIKRotation = Math::RotateTowards(_rightHandIKRotation, handRotation, seconds * HAND_TURN_DEGREES);
    goals.rightHandRotation = _rightHandIKRotation;
    goals.rightHandRotationWeight = _rightHandIKBlend;
}
