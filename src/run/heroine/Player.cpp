/*
 * Moves the heroine on the physics step and shows her on the frame. The jump handler only sets a
 * flag for AliveStep to spend. Her movement comes from a path that _moveSim works out in advance:
 * FollowPath plays it back a sample a step, and a jump, a bouncer, a landing or a helicopter drop
 * replaces it through Recalculate. _position3D is her true place; OnFrame gives the transform an
 * extrapolated one. Reset needs Initialise to have run, for the visual.
 */
#include "run/heroine/Player.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "foundation/GlobalDefines.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/boosts/MetaBoostManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/combat/Weapon.h"
#include "run/heroine/PlayerVisual.h"
#include "run/heroine/PositionExtrapolator.h"
#include "run/score/ScoreManager.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "shell/state/GameStateController.h"

#include <algorithm>

namespace {

void ReportProgress(float distance) {
    // The time added is one step, so this is to be called once a step.
    if (ActionPhaseFTUEController::_pIsGameFTUEComplete() && BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        ScoreManager::AddDistanceToRun(distance);
        MetaMissionManager::OnDistanceAdded(distance);
        ScoreManager::AddTimeToRun(Time::STEP);
    }
}

/// Whether the timer has run out in this step.
bool CountDown(float& timer) {
    // Zero or less means idle, so true comes back once: with a step of 0.02, a timer at 0.03 gives
    // false, then true, then false.
    if (timer <= 0) {
        return false;
    }
    timer -= Time::STEP;
    return timer <= 0;
}

} // namespace

ENGINE_DESCRIBE(Player, type) {
    type.Field("_gravitySpeed", &Player::_gravitySpeed)
        .Field("_maxRunSpeed", &Player::_maxRunSpeed)
        .Field("_runAcceleration", &Player::_runAcceleration)
        .Field("_jumpSpeeds", &Player::_jumpSpeeds)
        .Field("_rightHandWeaponAttach", &Player::_rightHandWeaponAttach)
        .Field("_shootAtMarker", &Player::_shootAtMarker)
        .Field("_rangeCheckOffsets", &Player::_rangeCheckOffsets);
}

void Player::OnCreate() {
    _instance = this;
    _positionExtrapolator = GetComponent<PositionExtrapolator>();
    _LOSWorldMask = LayerMask::Of({GlobalDefines::LAYER_WORLDCOLLIDABLE});
}

void Player::Initialise() {
    _instance = this;
    _playerVisual = Owner().GetComponentInChildren<PlayerVisual>();
    _playerVisual->Initialise();
    EquipActiveWeapon();
}

void Player::EquipActiveWeapon() {
    const Ref<MetaWeapon> metaWeapon = MetaWeaponManager::_pActiveWeapon();
    const Ref<SceneObject> original = metaWeapon ? metaWeapon->_pGameplayPrefab() : nullptr;
    // Without an active weapon or a prefab for it nothing is equipped, which is why Reset checks
    // _rightHandWeapon.
    if (original) {
        _rightHandWeapon = Instantiate(*original, &_rightHandWeaponAttach->Owner())->GetComponent<Weapon>();
        _rightHandWeapon->Initialise(metaWeapon);
    }
}

void Player::Reset(Vector3 position) {
    // Lets OnStep tell that a reset came in the middle of its step.
    ++_resetCount;
    _state = eState::ALIVE;
    _velocity2D = {};
    _position3D = position;
    // She may be restarted in mid-jump, and must not go on with that flight.
    _moveSim.Clear();
    GetTransform().SetPosition(position);
    _positionExtrapolator->ResetPosition(position);
    _playerVisual->Reset();

    _isJumpDown = false;
    _isFirePressed = false;
    _isControlBlocked = false;
    if (_rightHandWeapon) {
        _rightHandWeapon->Reset();
    }
    ClearTarget();

    // Set straight to zero, so no power-up plays its exhausted sound.
    _magnetPowerUpTimer = 0;
    _armourPowerUpTimer = 0;
    _doubleScorePowerUpTimer = 0;
    _stumbleTimer = 0;
}

void Player::ApplyGameStartBoosts() {
    // Needs an active Kyrel, and her position already set, since the helicopter is called to it.
    const MetaKyrel::eAbility ability = MetaKyrelManager::_pActiveKyrel()->_pAbilityType();
    _hasFallSurviveAbility = ability == MetaKyrel::eAbility::FALL_SURVIVE;
    _hasOneHitArmourPowerUp = ability == MetaKyrel::eAbility::FREE_SHIELD;

    // An armour boost is not spent when the ability already gives the shield.
    if (!_hasOneHitArmourPowerUp && MetaBoostManager::GetBoostCount(MetaBoost::EType::ARMOR) > 0) {
        _hasOneHitArmourPowerUp = true;
        MetaBoostManager::UseBoost(MetaBoost::EType::ARMOR);
    }
    if (MetaBoostManager::GetBoostCount(MetaBoost::EType::HELICOPTER) > 0) {
        const Ref<Helicopter> helicopter = Helicopter::_pInstance();
        helicopter->Activate(Helicopter::eFlyMode::NORMAL, Helicopter::ePlayerMode::INSTANT_ATTACH, _position3D,
                             helicopter->_boostRideTime);
        MetaBoostManager::UseBoost(MetaBoost::EType::HELICOPTER);
    }
}

void Player::WorldOffset(float x) {
    // Everything that holds a world x moves together. Were the path left out, the next sample
    // would throw her back by the offset.
    _position3D.x += x;
    GetTransform().Move({x, 0, 0});
    _positionExtrapolator->WorldOffset(x);
    _playerVisual->WorldOffset(x);
    _moveSim.OffsetAllPositions(x);
}

bool Player::IsInPlay() const {
    return _pIsAlive() && GameStateController::IsPlaying();
}

void Player::OnJumpDown() {
    if (IsInPlay() && !_isControlBlocked) {
        _isJumpDown = true;
    }
}

void Player::OnFireDown() {
    if (IsInPlay() && !_isControlBlocked) {
        _isFirePressed = true;
        _isFireReleased = false;
    }
}

void Player::OnFireUp() {
    if (IsInPlay()) {
        _isFireReleased = true;
    }
}

void Player::OnMagnetPowerUp() {
    // A second pick-up restarts the time instead of adding to it.
    _magnetPowerUpTimer = MetaPowerUpManager::GetPowerUpDuration(MetaPowerUp::EType::MAGNET);
}

void Player::OnTimeBasedArmourPowerUp() {
    _armourPowerUpTimer = MetaPowerUpManager::GetPowerUpDuration(MetaPowerUp::EType::SHEILD);
}

void Player::OnDoubleScorePowerUp() {
    _doubleScorePowerUpTimer = MetaPowerUpManager::GetPowerUpDuration(MetaPowerUp::EType::DOUBLE);
}

void Player::OnHelicopterPowerUp(Helicopter::ePlayerMode playerMode) {
    Helicopter::_pInstance()->Activate(Helicopter::eFlyMode::NORMAL, playerMode, _position3D,
                                       MetaPowerUpManager::GetPowerUpDuration(MetaPowerUp::EType::HELICOPTER));
}

void Player::OnHelicopterRide(bool snapToHook) {
    // During the ride her path is not followed and her power-up timers stand still, as it is
    // AliveStep that counts them down.
    _state = eState::HELICOPER_RIDE;
    _stumbleTimer = 0;
    if (snapToHook) {
        _position3D = Helicopter::_pInstance()->_pKyrelHangPosition();
    }
}

void Player::OnHelicopterRideFinished() {
    const Ref<Helicopter> helicopter = Helicopter::_pInstance();
    _state = eState::ALIVE;
    _position3D = helicopter->_pKyrelHangPosition();
    _velocity2D = {helicopter->_playerDropSpeed, 0};
    // All jumps count as used until she is near the ground again.
    _jumpCount = _pMaxJumpCount();
    Recalculate(eLaneSwap::FORBIDDEN);
}

void Player::OnBouncer(float speed) {
    _velocity2D.y = std::max(_velocity2D.y, speed);
    // The bounce stands for the first jump, leaving her the ones after it.
    _jumpCount = 1;
    Recalculate(eLaneSwap::ALLOWED);
}

float Player::SqrDistance(Vector2 point) const {
    // Measured from several heights on her body, and the nearest counts: with offsets 0 and 1 and
    // her at (0, 0), the point (3, 1) gives 9, not 10.
    float nearest = Math::LARGEST;
    for (const float height : _rangeCheckOffsets) {
        nearest = std::min(nearest, Math::SqrLength(_pPositionXY() + Vector2(0, height) - point));
    }
    return nearest;
}

MoveSim::Motion Player::_pMotion() const {
    return {.runningSpeed = _maxRunSpeed,
            .runningAccel = _runAcceleration,
            .gravity = _gravitySpeed,
            .radius = RADIUS,
            .maxGradient = MAX_GRADIENT};
}

void Player::OnFrame() {
    GetTransform().SetPosition(_positionExtrapolator->GetExtrapolatedPosition());
    if (Application::IsEditor()) {
        ReadEditorKeys();
    }
    FeedReticule();
}

void Player::ReadEditorKeys() {
    if (Input::WentDown(eKey::LEFT_CONTROL)) {
        OnJumpDown();
    }
    if (Input::WentDown(eKey::SPACE)) {
        OnFireDown();
    }
    if (Input::WentUp(eKey::SPACE)) {
        OnFireUp();
    }
}

void Player::OnStep() {
    _positionExtrapolator->StartFixedUpdate();
    if (!GameStateController::IsPlaying()) {
        return;
    }
    const float startX = _position3D.x;
    const int resetsBefore = _resetCount;
    _didShootThisFrame = false;
    _didJumpThisFrame = false;
    switch (_state) {
    case eState::NONE:
        break;
    case eState::ALIVE:
        AliveStep();
        break;
    case eState::DEAD:
        DeadStep();
        break;
    case eState::HELICOPER_RIDE:
        HelicopterRideStep();
        break;
    }
    // A packed revive is spent within her step and puts her back at the revive point: that is no distance run.
    if (_resetCount == resetsBefore) {
        ReportProgress(_position3D.x - startX);
    }
    _positionExtrapolator->UpdatePosition(_position3D);
}

void Player::AliveStep() {
    // Jumping first lets Advance take the new path's first sample in this same step.
    if (_isJumpDown && !_isControlBlocked) {
        _isJumpDown = false;
        TryJump();
    }
    // Kept because Advance may overwrite it with a crash sample, whose forward speed is 0.
    const Vector2 velocityBefore = _velocity2D;
    Advance();
    if (_moveSim._pIsDeath()) {
        HitWall(velocityBefore);
    }
    _isOnGround = _moveSim._pOnGround();
    // _pOnGround turns true shortly before touchdown, so a slightly early press counts as a first
    // jump.
    if (_isOnGround) {
        _jumpCount = 0;
    }
    if (_pIsAlive()) {
        DoTargetingAndShooting();
    }
    CountDownTimers();
}

void Player::HelicopterRideStep() {
    _position3D = Helicopter::_pInstance()->_pKyrelHangPosition();
    DoTargetingAndShooting();
}

void Player::TryJump() {
    if (_jumpCount >= _pMaxJumpCount()) {
        return;
    }
    _didJumpThisFrame = true;
    // Never slows a faster rise: a jump speed of 12 lifts a fall of -4 to 12 but leaves a bounce
    // of 15 alone. _jumpSpeeds needs an entry for each jump allowed.
    _velocity2D.y = std::max(_velocity2D.y, _jumpSpeeds[_jumpCount]);
    Recalculate(eLaneSwap::ALLOWED);
    if (_jumpCount++ == 0) {
        MetaMissionManager::OnPlayerJumped(1);
    } else {
        MetaMissionManager::OnPlayerDoubleJumped(1);
    }
}

void Player::Advance() {
    // When the path is used up she has landed. The next one starts and gives its first sample at
    // once, so no step is lost. On the flat this happens step after step, since each path is then
    // one step long, so landings are reported for plain running too.
    if (!FollowPath()) {
        MetaMissionManager::OnPlayerLand(_moveSim._pTotalTimeInAir());
        Recalculate(eLaneSwap::FORBIDDEN);
        FollowPath();
    }
}

bool Player::FollowPath() {
    if (!_moveSim.Sample(_currentMoveSimSample)) {
        // The sample is now empty, but position and velocity keep their last values, from which
        // Recalculate starts.
        return false;
    }
    _position3D = _currentMoveSimSample._position3D;
    _velocity2D = _currentMoveSimSample._velocity2D;
    return true;
}

void Player::Recalculate(eLaneSwap laneSwap) {
    _moveSim.Calculate(_position3D, _velocity2D, _pMotion(), laneSwap == eLaneSwap::ALLOWED);
}

void Player::CountDownTimers() {
    for (float* timer : {&_magnetPowerUpTimer, &_armourPowerUpTimer, &_doubleScorePowerUpTimer}) {
        if (CountDown(*timer)) {
            SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_POWER_UP_EXHAUSTED);
        }
    }
    // The result is ignored: these two run out without a sound.
    CountDown(_obstacleHitLandTimer);
    CountDown(_stumbleTimer);
}
