/*
 * Moves and animates an enemy's body from what the simulation says of him, without writing
 * anything back. Each frame the body eases towards the enemy, the run cycle advances, a state is
 * chosen and the upper body is blended in or out; the late frame then bends the spine joints for
 * aiming and for hits. `Initialise` must come first, since the other methods use the enemy and the
 * animator it stores, and `Activate` clears what the last use left behind.
 */
#include "run/hostiles/enemies/EnemyVisual.h"

#include "engine/animation/Animator.h"
#include "run/combat/Weapon.h"
#include "run/hostiles/enemies/Enemy.h"

namespace {

constexpr int ANIM_LAYER_UPPERBODY = 1;
constexpr const char* ANIM_PARAM_STATE_ID = "StateID";
constexpr const char* ANIM_PARAM_IDLE_BLEND = "Idle_Blend";
constexpr const char* ANIM_PARAM_DEATH_BLEND = "Death_Blend";
constexpr const char* ANIM_PARAM_VICTORY_BLEND = "Victory_Blend";
constexpr const char* ANIM_PARAM_VELOCITY_X = "VelocityX";
constexpr const char* ANIM_PARAM_VELOCITY_Z = "VelocityZ";
constexpr const char* ANIM_PARAM_RUN_CYCLE_NORMALISED = "RunCycleNormalised";
constexpr const char* ANIM_PARAM_UPPERBODY_STATE_ID = "UpperBodyStateID";

// A twitch is at most about 61 long (50 times the root of 1.5), so at a return speed of 100 it is
// gone in about 0.6 seconds.
constexpr float INJURY_SPINE_ROTATE_AMOUNT = 50;
constexpr float INJURY_SPINE_RETURN_SPEED = 100;
constexpr float DEATH_TURN_SPEED = 360;
constexpr float UPPER_BODY_BLEND_RATE = 2;
constexpr float MAX_SPINE_PITCH = 60;
constexpr float MAX_SPINE_YAW = 130;
constexpr float FROM_THE_FRONT = 45;
constexpr float FROM_BEHIND = 135;

Vector2 OnGround(Vector3 direction) {
    return {direction.x, direction.z};
}

// Folds the heading away, leaving distance along the ground and height, so that two directions can
// be compared in pitch alone: (3, 2, 4) becomes (5, 2).
Vector2 Elevation(Vector3 direction) {
    return {glm::length(OnGround(direction)), direction.y};
}

// Relies on MAX_COUNT standing last in the enumeration, where its value is the number of variants:
// 6 for `eIdle`.
template <class Variant>
float RandomVariant() {
    return static_cast<float>(Random::Range(0, static_cast<int>(Variant::MAX_COUNT)));
}

} // namespace

ENGINE_DESCRIBE(EnemyVisual, type) {
    type.Field("_positionSmoothing", &EnemyVisual::_positionSmoothing)
        .Field("_positionOffset", &EnemyVisual::_positionOffset)
        .Field("_runCycleSpeedForward", &EnemyVisual::_runCycleSpeedForward)
        .Field("_runCycleSpeedBackward", &EnemyVisual::_runCycleSpeedBackward)
        .Field("_rotationSmoothing", &EnemyVisual::_rotationSmoothing)
        .Field("_spineRotationSpeed", &EnemyVisual::_spineRotationSpeed)
        .Field("_spineJoints", &EnemyVisual::_spineJoints)
        .Field("_aimTransform", &EnemyVisual::_aimTransform)
        .Field("_shoulderCenterSpine", &EnemyVisual::_shoulderCenterSpine);
}

void EnemyVisual::Initialise(Enemy& enemy) {
    _enemy = &enemy;
    _animator = Owner().GetComponentInChildren<Animator>(eSearch::INCLUDE_INACTIVE);
    SetState(eState::IDLE);
}

void EnemyVisual::Activate() {
    // Jumps straight to the new place; easing there would show him gliding over from where he was
    // last used.
    _position = _enemy->_pPosition3D() + _positionOffset;
    _rotation = _enemy->GetTransform().Rotation();
    GetTransform().SetPosition(_position);
    _facingSpineRotation = Vector3(0);
    _injurySpineRotation = Vector3(0);
    _upperBodyWeight = 0;
    // `SetState` ignores a state that is already set, so this makes the next call count as a
    // change and choose a new idle variant.
    _state = eState::NONE;
    SetState(eState::IDLE);
}

void EnemyVisual::OnBulletHit() {
    // The first axis is always negative, so each hit bends the spine the same way there, while the
    // other two go either way. The result replaces the last twitch, so quick hits do not add up.
    const Vector3 twitch{Random::Range(-1.0f, -0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    _injurySpineRotation = twitch * INJURY_SPINE_ROTATE_AMOUNT;
}

void EnemyVisual::WorldOffset(float x) {
    // The smoothed position must shift with the world, or the body would slide across the whole
    // offset to catch up.
    _position.x += x;
    GetTransform().SetPosition(_position);
}

void EnemyVisual::OnFrame() {
    if (!_enemy) {
        return;
    }
    FollowEnemy();
    if (_state == eState::RUNNING) {
        UpdateRunCycle();
    }
    SetState(WantedState());
    UpdateUpperBody();
}

void EnemyVisual::FollowEnemy() {
    const Transform& enemy = _enemy->GetTransform();
    // Each axis has its own share, capped at 1 so that a long frame cannot overshoot. With
    // smoothing 20, a frame of 0.02 seconds covers 0.4 of the gap, and one of 0.1 would give 2 and
    // is cut to 1.
    const Vector3 share = glm::min(_positionSmoothing * Time::Delta(), 1.0f);
    _position = glm::mix(_position, enemy.Position() + _positionOffset, share);
    // In the frame in which he dies neither branch runs, since `_deathRotation` is not chosen
    // until `SetState` enters DEAD later in that frame.
    if (_enemy->_pIsAlive()) {
        _rotation = Math::Lerp(_rotation, enemy.Rotation(), Time::Delta() * _rotationSmoothing);
    } else if (_state == eState::DEAD) {
        _rotation = Math::RotateTowards(_rotation, _deathRotation, DEATH_TURN_SPEED * Time::Delta());
    }
    GetTransform().SetPosition(_position);
    GetTransform().SetRotation(_rotation);
}

EnemyVisual::eState EnemyVisual::WantedState() const {
    if (!_enemy->_pIsAlive()) {
        return eState::DEAD;
    }
    // Tested before movement, so that he celebrates even if he still has some speed.
    if (_enemy->_pIsVictory()) {
        return eState::VICTORY;
    }
    if (_enemy->_pIsMoving()) {
        return eState::RUNNING;
    }
    // The FLOOR posture has no state of its own here and shows as idle.
    return _enemy->_pPosture() == Enemy::ePosture::KNEELING ? eState::KNEELING : eState::IDLE;
}

void EnemyVisual::SetState(eState state) {
    // What follows runs only on entering a state. `OnFrame` calls this every time, and without the
    // check the random variants would be drawn again each frame.
    if (std::exchange(_state, state) == state) {
        return;
    }
    _animator->SetInteger(ANIM_PARAM_STATE_ID, static_cast<int>(state));
    if (state == eState::IDLE) {
        _animator->SetFloat(ANIM_PARAM_IDLE_BLEND, RandomVariant<eIdle>());
    } else if (state == eState::VICTORY) {
        _animator->SetFloat(ANIM_PARAM_VICTORY_BLEND, RandomVariant<eVictory>());
    } else if (state == eState::RUNNING) {
        _runCycleNormalised = 0;
    } else if (state == eState::DEAD) {
        _animator->SetInteger(ANIM_PARAM_DEATH_BLEND, static_cast<int>(ChooseDeath()));
        _deathRotation = LieAlongPath();
    }
}

EnemyVisual::eDeath EnemyVisual::ChooseDeath() const {
    // The death direction is turned round to point at where the blow came from, so 0 is a hit from
    // the front and 180 one from behind. Up to and including 45 he falls backwards, from 135 he
    // takes the GROIN death, and between them he twists.
    const float angle = Math::Angle(OnGround(GetTransform().Forward()), OnGround(-_enemy->_pDeathDirection()));
    const bool isHeads = Random::Value() < 0.5f;
    if (angle <= FROM_THE_FRONT) {
        return isHeads ? eDeath::FALL_BACK : eDeath::BACK_FLIP;
    }
    if (angle < FROM_BEHIND) {
        return isHeads ? eDeath::SHOULDER_TWIST_LEFT : eDeath::SHOULDER_TWIST_RIGHT;
    }
    return eDeath::GROIN;
}

Quaternion EnemyVisual::LieAlongPath() const {
    const Ref<EnemyWaypoint> waypoint = _enemy->_pCurrentWaypoint();
    // Without a next waypoint there is no slope to read, so he keeps the rotation he has.
    if (!waypoint || !waypoint->_nextWaypoint) {
        return _rotation;
    }
    const Vector3 way = waypoint->_nextWaypoint->GetTransform().Position() - waypoint->GetTransform().Position();
    // The path's normal, on a way down as well as on a way up.
    const Vector3 normal = Math::ProjectOnPlane(Axis::UP, way);
    return Math::LookRotation(Math::ProjectOnPlane(_rotation * Axis::FORWARD, normal), normal);
}

void EnemyVisual::UpdateRunCycle() {
    const Vector3 heading = GetTransform().InverseTransformDirection(Math::Normalised(_enemy->_pVelocity3D()));
    // A pure sidestep has z 0 and so takes the backward rates.
    const Vector2 rates = heading.z > 0 ? _runCycleSpeedForward : _runCycleSpeedBackward;
    // Blends by how straight he runs. A heading of x 0.6 and z 0.8 gives 0.35 - 0.1 * 0.8 = 0.27
    // cycles a unit, or 1.08 cycles a second at speed 4.
    const float rate = Math::Lerp(rates.y, rates.x, std::abs(heading.z));
    _runCycleNormalised = Math::Repeat(_runCycleNormalised + rate * Time::Delta() * _enemy->_pSpeed(), 1);
    _animator->SetFloat(ANIM_PARAM_VELOCITY_X, heading.x);
    _animator->SetFloat(ANIM_PARAM_VELOCITY_Z, heading.z);
    _animator->SetFloat(ANIM_PARAM_RUN_CYCLE_NORMALISED, _runCycleNormalised);
}

bool EnemyVisual::IsAiming() const {
    const EnemyWaypoint::Action* action = _enemy->_pCurrentAction();
    return _enemy->_pIsAlive() && !_enemy->_pIsVictory() && action != nullptr && action->_pIsAimAtPlayer();
}

void EnemyVisual::UpdateUpperBody() {
    const EnemyWaypoint::Action* action = _enemy->_pCurrentAction();
    const Ref<Weapon> weapon = _enemy->_pRightHandWeapon();
    eUpperBodyState upperBody = eUpperBodyState::NONE;
    // Death and victory are not tested here, so while an aiming action is still queued the pose
    // stays in place as the weight below fades out, which takes half a second from full.
    if (weapon && action != nullptr && action->_pIsAimAtPlayer()) {
        upperBody = weapon->_pHoldStyle() == Weapon::eHoldStyle::RIFLE ? eUpperBodyState::RIFLE_AIM
                                                                       : eUpperBodyState::PISTOL_AIM;
    }
    _upperBodyWeight =
        Math::MoveTowards(_upperBodyWeight, weapon && IsAiming() ? 1.0f : 0.0f, UPPER_BODY_BLEND_RATE * Time::Delta());
    _animator->SetInteger(ANIM_PARAM_UPPERBODY_STATE_ID, static_cast<int>(upperBody));
    _animator->SetLayerWeight(ANIM_LAYER_UPPERBODY, _upperBodyWeight);
}

void EnemyVisual::OnLateFrame() {
    if (!_enemy) {
        return;
    }
    // Measured before the joints are turned below. Taken afterwards, it would give only what is
    // left of the turn and not the whole of it.
    const Vector3 facing = IsAiming() ? SpineTurnToPlayer() : Vector3(0);
    _injurySpineRotation =
        Math::MoveTowards(_injurySpineRotation, Vector3(0), INJURY_SPINE_RETURN_SPEED * Time::Delta());
    _facingSpineRotation = Math::MoveTowards(_facingSpineRotation, facing, _spineRotationSpeed * Time::Delta());
    for (const Ref<Transform>& joint : _spineJoints) {
        // The turn is shared equally, so 60 over three joints is 20 each. It adds to the rotation
        // the joint has now, and so depends on the animator posing the joints afresh each frame;
        // otherwise the turns would pile up.
        joint->Rotate((_injurySpineRotation + _facingSpineRotation) / static_cast<float>(_spineJoints.size()));
    }
}

Vector3 EnemyVisual::SpineTurnToPlayer() const {
    const Vector3 wanted = _enemy->GetPlayerAimAtPosition() - _shoulderCenterSpine->Position();
    const Vector3 aim = _aimTransform->Forward();
    const float pitch = -Math::SignedAngle(Elevation(aim), Elevation(wanted));
    const float yaw = -Math::SignedAngle(OnGround(aim), OnGround(wanted));
    // The limits keep the spine from twisting too far: a yaw of 150 is held at 130, and he does
    // not quite face her.
    return {Math::Clamp(pitch, -MAX_SPINE_PITCH, MAX_SPINE_PITCH), Math::Clamp(yaw, -MAX_SPINE_YAW, MAX_SPINE_YAW), 0};
}
