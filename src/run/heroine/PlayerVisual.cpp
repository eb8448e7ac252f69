/*
 * Draws the heroine by easing a body towards the position that `Player` reports and by choosing
 * its animations, sounds and effects. Each frame it follows her first and then branches on her
 * state; while she is alive, her `MoveSim` path decides between running, jumping and landing.
 * `SetState` is the gate for all of it: it reports true only on a change, so blends and timers are
 * set once on entering a state. A countdown started by a landing is shared by the choice of state,
 * the animator values and the body's rotation. `Initialise` has to run before anything else, since
 * it finds the player and the animator.
 */
#include "run/heroine/PlayerVisual.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "foundation/GlobalDefines.h"
#include "run/combat/Weapon.h"
#include "run/heroine/Player.h"
#include "run/heroine/effects/KyrelEffectsController.h"
#include "run/world/surfaces/LevelSurface.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"

namespace {

constexpr int ANIM_LAYER_UPPERBODY = 1;
// Weight lost per second, so a full weight of 1 is gone after half a second.
constexpr float UPPER_BODY_FADE_RATE = 2;
constexpr int START_STATE_FRAMES = 2;
/// The run takes over this long before a landing has played out.
constexpr float TRANSITION_TO_RUN_TIME = 0.2f;
constexpr float RUN_FOOTFALL_FIRST = 0.25f;
constexpr float RUN_FOOTFALL_SECOND = 0.75f;
// Flashes per second. Each lasts a quarter of a second, half of it hidden and half visible.
constexpr float STUMBLING_FLASH_RATE = 4;
constexpr float LIGHT_IMPACT = 0.25f;
constexpr float HEAVY_IMPACT = 0.5f;
constexpr float HARDEST_IMPACT = 1;
/// A landing is announced just before she touches down, this much further on.
constexpr float IMPACT_LEAD = 1;
constexpr Vector3 BELT_OFFSET{0.35f, 0.2f, 0};

template <class Enum>
Enum Either(Enum first, Enum second) {
    return Random::Value() < 0.5f ? first : second;
}

// The enumerator's number itself is the blend parameter, so reordering such an enum changes which
// animation plays.
template <class Enum>
float BlendValue(Enum value) {
    return static_cast<float>(static_cast<int>(value));
}

// A countdown that follows a pause does not count as waiting, so she keeps her pose from the run
// and does not drop back to idle.
bool IsWaitingForStart() {
    using enum GameStateController::eGameState;
    const auto state = GameStateController::_pGameState();
    return state == BOOSTS || (state == COUNTDOWN && GameStateController::_pPreviousState() != PLAYING_PAUSED);
}

} // namespace

ENGINE_DESCRIBE(PlayerVisual, type) {
    type.Field("_jumpLandTimes", &PlayerVisual::_jumpLandTimes)
        .Field("_fallDistanceSlide", &PlayerVisual::_fallDistanceSlide)
        .Field("_fallDistanceEasy", &PlayerVisual::_fallDistanceEasy)
        .Field("_fallDistanceMedium", &PlayerVisual::_fallDistanceMedium)
        .Field("_jumpAnimShortTime", &PlayerVisual::_jumpAnimShortTime)
        .Field("_jumpAnimMediumTime", &PlayerVisual::_jumpAnimMediumTime)
        .Field("_positionSmoothing", &PlayerVisual::_positionSmoothing)
        .Field("_positionOffset", &PlayerVisual::_positionOffset)
        .Field("_runCycleSpeed", &PlayerVisual::_runCycleSpeed)
        .Field("_rotationSmoothing", &PlayerVisual::_rotationSmoothing)
        .Field("_spineRotationSpeed", &PlayerVisual::_spineRotationSpeed)
        .Field("_flashingMeshes", &PlayerVisual::_flashingMeshes)
        .Field("_lookMarker", &PlayerVisual::_lookMarker)
        .Field("_rightShoulderPointer", &PlayerVisual::_rightShoulderPointer)
        .Field("_hookHoldTransform", &PlayerVisual::_hookHoldTransform)
        .Field("_hipsTransform", &PlayerVisual::_hipsTransform)
        .Field("_rightHandIKOffset", &PlayerVisual::_rightHandIKOffset)
        .Field("_effectsController", &PlayerVisual::_effectsController);
}

// `StandIdle` comes last because it writes to the animator found above.
void PlayerVisual::Initialise() {
    _defaultRotation = GetTransform().Rotation();
    _player = Owner().GetComponentInParent<Player>();
    _animator = Owner().GetComponentInChildren<Animator>();
    _spineBones = {_animator->Bone("Spine"), _animator->Bone("Chest")};
    StandIdle();
}

// Takes the player's position as it is, so the player must have been placed first. Without this
// the body would glide over from its old place. The meshes are shown again in case a stumble had
// just hidden them.
void PlayerVisual::Reset() {
    _position = _player->_pPosition3D();
    _rotation = _defaultRotation;
    StandIdle();
    SetFlashingMeshesVisible(true);
}

// The eased position has to shift along with the world; otherwise `FollowPlayer` would treat the
// shift as distance to catch up.
void PlayerVisual::WorldOffset(float x) {
    _position.x += x;
    GetTransform().SetPosition(_position);
    _effectsController->WorldOffset(x);
}

// Returns true only when the state really changes. Callers hang their one-time setup on that,
// which keeps a random choice from being drawn again each frame.
bool PlayerVisual::SetState(eState state) {
    if (state == _moveState) {
        return false;
    }
    _moveState = state;
    _animator->SetInteger("StateID", static_cast<int>(state));
    return true;
}

void PlayerVisual::SetFlashingMeshesVisible(bool isVisible) {
    if (const Ref<Weapon> weapon = _player->_pRightHandWeapon()) {
        weapon->SetFlashingMeshesVisible(isVisible);
    }
    for (const Ref<Renderer>& mesh : _flashingMeshes) {
        mesh->SetEnabled(isVisible);
    }
}

// The offset is added along the world axes and does not turn with the hips.
Vector3 PlayerVisual::_pBeltPosition() const {
    return _hipsTransform->Position() + BELT_OFFSET;
}

float PlayerVisual::_pJumpLandProgress() const {
    // The timer counts down, so with 0.3 left of 1.2 the progress is 1 - 0.25 = 0.75. The last
    // subtraction can take the timer below zero, and the clamp then holds the result at 1.
    return Math::Clamp01(1 - _jumpLandTimer / _jumpLandTimerMax);
}

// The position is updated first, because the sounds and effects started further down are placed by
// it.
void PlayerVisual::OnFrame() {
    FollowPlayer();
    switch (_player->_pState()) {
    case Player::eState::NONE:
        break;
    case Player::eState::ALIVE:
        UpdateAlive();
        break;
    case Player::eState::DEAD:
        UpdateDead();
        break;
    case Player::eState::HELICOPER_RIDE:
        UpdateRide();
        break;
    }
    // Done in every state, so that armour taken away by `OnDeath` is passed on to the effects too.
    _effectsController->SetShieldDroneDuration(_player->_pArmourPowerUpTimer());
    _effectsController->SetTimedShieldOn(_player->_pHasOneHitArmourPowerUp());
}

void PlayerVisual::FollowPlayer() {
    const Vector3 target = _player->_pPosition3D() + _positionOffset;
    // The share of the gap closed this frame is capped at 1. With a smoothing of 10, a frame of
    // 0.02 closes a fifth of it, while one of 0.15 would give 1.5 and overshoot the target.
    _position = glm::mix(_position, target, glm::min(_positionSmoothing * Time::Delta(), 1.0f));
    GetTransform().SetPosition(_position);
}

void PlayerVisual::StandIdle() {
    if (SetState(eState::IDLE)) {
        // Set only on entering idle. `UpdateAlive` counts it down, so the two frames are not
        // renewed while she stands.
        _startStateFrames = START_STATE_FRAMES;
    }
}

void PlayerVisual::UpdateAlive() {
    // Even if play begins at once she stays idle until the counter is used up: 2, then 1, then 0,
    // and the third frame moves on. A longer wait uses up the same frames, so nothing is added
    // after it.
    if (IsWaitingForStart() || _startStateFrames > 0) {
        StandIdle();
        --_startStateFrames;
    } else {
        // Counted down before the state is chosen, so that the switch to running sees this frame's
        // time.
        if (_jumpLandTimer > 0) {
            _jumpLandTimer -= Time::Delta();
        }
        ChooseMoveState();
        FeedAnimator();
        // Visible in the upper half of each flash. With 0.9 left, 3.6 wraps to 0.6 and she shows;
        // with 0.8 left, 3.2 wraps to 0.2 and she is hidden.
        SetFlashingMeshesVisible(!_player->_pIsStumbling() ||
                                 Math::Repeat(_player->_pStumblingTimer() * STUMBLING_FLASH_RATE, 1) > 0.5f);
    }
    const bool isLanding = _jumpLandTimer > 0;
    TurnTowards(isLanding ? Math::Lerp(_jumpLandRotation, _defaultRotation, _pJumpLandProgress()) : _defaultRotation);
    UpdateFootfalls();
    FadeUpperBody();
}

// The order is the priority: a fresh obstacle hit beats whatever the path says, and a landing is
// tested before the jump. Running comes last, and only when no part of a jump applies.
void PlayerVisual::ChooseMoveState() {
    const MoveSim& path = _player->_pMoveSim();
    if (_player->_pWasObstacleJustHit()) {
        SetState(eState::OBSTACLE_HIT);
    } else if (path._pIsJumpStart()) {
        if (SetState(eState::JUMP_INTO)) {
            _animator->SetFloat("JumpIntoBlend", path._pLaneChangeDirection());
        }
    } else if (path._pIsLanding()) {
        if (SetState(eState::JUMP_LANDING)) {
            BeginLanding();
        }
    } else if (path._pIsJump()) {
        if (SetState(eState::JUMP_MIDDLE)) {
            _animator->SetFloat("JumpMiddleBlend", BlendValue(ChooseJumpMiddle()));
        }
    } else if (_jumpLandTimer <= TRANSITION_TO_RUN_TIME && SetState(eState::RUNNING)) {
        _runCycleNormalised = 0;
        _isFootFallFirst = true;
    }
}

void PlayerVisual::FeedAnimator() {
    const MoveSim& path = _player->_pMoveSim();
    _animator->SetFloat("JumpIntoNormalised", path._pIsJumpStartNormalisedTime());
    _animator->SetFloat("JumpMiddleNormalised", path._pNormalisedJumpTime());
    _animator->SetFloat("JumpLandingNormalised", _pJumpLandProgress());

    // The cycle advances by distance and not by time, so the legs keep pace with her speed. At
    // speed 7 a frame of 0.02 covers 0.14, and a `_runCycleSpeed` of 0.25 turns that into 0.035 of
    // a cycle.
    const float distance = Time::Delta() * _player->_pVelocity2D().x;
    _runCycleNormalised = Math::Repeat(_runCycleNormalised + distance * _runCycleSpeed, 1);
    _animator->SetFloat("RunCycleNormalised", _runCycleNormalised);
}

PlayerVisual::eJumpMiddle PlayerVisual::ChooseJumpMiddle() const {
    const float timeLeft = _player->_pMoveSim()._pTimeUntilLanding();
    // The showy moves need both enough air time and a full jump count. With the two default jump
    // speeds, counts of 0 and 1 stay `STANDARD`; at 2 the time left decides between a roll and a
    // flip or dive.
    if (timeLeft < _jumpAnimShortTime || _player->_pJumpCount() < _player->_pMaxJumpCount()) {
        return eJumpMiddle::STANDARD;
    }
    return timeLeft < _jumpAnimMediumTime ? Either(eJumpMiddle::ROLL_BACK, eJumpMiddle::ROLL_FORWARD)
                                          : Either(eJumpMiddle::EXPANDED_FLIP, eJumpMiddle::FORWARD_DIVE);
}

void PlayerVisual::BeginLanding() {
    const MoveSim& path = _player->_pMoveSim();
    const bool isOnSlope = path._pIsLandingOnDownSlope();
    const float fall = path._pMaxFallDistance();

    eJumpLand landing = eJumpLand::STANDARD;
    float force = LIGHT_IMPACT;
    // A down slope always gives a slide, however far she fell. Otherwise the larger limit is
    // tested first: with limits of 1, 3 and 6, a fall of 2 is `STANDARD`, 4 is `STANDARD_HEAVY`
    // and 7 is `FORWARD_ROLL`.
    if (isOnSlope || fall < _fallDistanceSlide) {
        landing = Either(eJumpLand::SLIDE_LEFT, eJumpLand::SLIDE_RIGHT);
    } else if (fall >= _fallDistanceMedium) {
        landing = eJumpLand::FORWARD_ROLL;
        force = HARDEST_IMPACT;
    } else if (fall >= _fallDistanceEasy) {
        landing = eJumpLand::STANDARD_HEAVY;
        force = HEAVY_IMPACT;
    }
    GroundImpact(force);
    _animator->SetFloat("JumpLandingBlend", BlendValue(landing));
    _jumpLandRotation = isOnSlope ? AlongLandingSurface() : _defaultRotation;
    // `_jumpLandTimes` is indexed by the enumerator, so it needs an entry for each kind of landing
    // chosen here; `at` throws when one is missing.
    _jumpLandTimerMax = _jumpLandTimes.at(static_cast<std::size_t>(landing));
    _jumpLandTimer = _jumpLandTimerMax;
}

void PlayerVisual::GroundImpact(float force) {
    // The height comes from the end of the path, because she may still be above the ground when
    // the landing is announced.
    const float ground = _player->_pMoveSim()._pLastSample()._groundHeight;
    _effectsController->DoLandingEffect({_position.x + IMPACT_LEAD, ground, _position.z}, force);
    _player->PlayLandingSound(_position);
    // Adds a second sound for the two stronger impacts, 0.5 and 1; the light one of 0.25 has only
    // the surface's own.
    if (force >= HEAVY_IMPACT) {
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_JUMP, _position);
    }
}

Quaternion PlayerVisual::AlongLandingSurface() const {
    return Math::LookRotation({_player->_pMoveSim()._pLandTangent(), 0});
}

void PlayerVisual::TurnTowards(Quaternion rotation) {
    _rotation = Math::Lerp(_rotation, rotation, Time::Delta() * _rotationSmoothing);
    GetTransform().SetRotation(_rotation);
}

// The feet take turns through one flag. The first is due between 0.25 and 0.75, the second above
// 0.75. Without the upper bound the first would sound again right after the second, at 0.8 for
// example, and not in the next cycle.
void PlayerVisual::UpdateFootfalls() {
    const bool isPastSecond = _runCycleNormalised > RUN_FOOTFALL_SECOND;
    const bool isDue = _isFootFallFirst ? _runCycleNormalised > RUN_FOOTFALL_FIRST && !isPastSecond : isPastSecond;
    if (_moveState != eState::RUNNING || !isDue) {
        return;
    }
    _isFootFallFirst = !_isFootFallFirst;
    if (const Ref<LevelRunnableSurface> surface = _player->_pRunnableSurface()) {
        surface->OnFootStep(_position);
    } else {
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_RUN_CONCRETE, _position);
    }
}

// No upper body state is ever begun here; whatever weight is left runs out at a steady rate and
// stops at 0.
void PlayerVisual::FadeUpperBody() {
    _upperBodyState = eUpperBodyState::NONE;
    _upperBodyWeight = Math::Clamp01(_upperBodyWeight - UPPER_BODY_FADE_RATE * Time::Delta());
    _animator->SetInteger("UpperBodyStateID", static_cast<int>(_upperBodyState));
    _animator->SetLayerWeight(ANIM_LAYER_UPPERBODY, _upperBodyWeight);
}

void PlayerVisual::UpdateDead() {
    if (SetState(eState::DEAD)) {
        // A stumble's flashing may have hidden her in the very frame she died, and nothing in this
        // state would show her again.
        SetFlashingMeshesVisible(true);
        // The blend is set before the trigger, so that the death starts with the right animation.
        _animator->SetFloat("DeathBlend", BlendValue(ChooseDeath()));
        _animator->SetTrigger("DeathTrigger");
    }
    const MoveSim& path = _player->_pMoveSim();
    // She is laid along the ground only once her path is complete, and not at all after a moving
    // obstacle, whose death keeps the default rotation.
    const bool liesDown = path._pIsSimComplete() && _player->_pDeathReason() != eDeathReason::DYNAMIC_OBSTACLE;
    TurnTowards(liesDown ? Math::Lerp(_defaultRotation, AlongLandingSurface(), path._pDeathProgressNormalised())
                         : _defaultRotation);
    FadeUpperBody();
}

// A moving obstacle decides the animation whatever the direction. For the rest, x decides: a
// bullet normal of (-1, 0, 0) is negated to x = 1, so she falls forward. An x of 0 counts as
// forward too.
PlayerVisual::eDeath PlayerVisual::ChooseDeath() const {
    const eDeathReason reason = _player->_pDeathReason();
    if (reason == eDeathReason::DYNAMIC_OBSTACLE) {
        return eDeath::DEATH_OBSTACLE;
    }
    if (_player->_pDeathDirection().x >= 0) {
        return eDeath::DEATH_FORWARD;
    }
    const bool wasStruck = reason == eDeathReason::SHOT || reason == eDeathReason::MISSILE;
    return wasStruck ? eDeath::DEATH_BACK_STILL : eDeath::DEATH_BACK;
}

void PlayerVisual::UpdateRide() {
    if (SetState(eState::HELICOPTER_RIDE)) {
        SetFlashingMeshesVisible(true);
    }
    TurnTowards(_defaultRotation);
}
