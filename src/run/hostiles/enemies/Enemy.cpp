/*
 * Runs one pooled enemy from his spawn point to his death: he waits until the heroine is near,
 * then follows a chain of waypoints while he works through a queue of their actions. Fixed steps
 * move the true position and rotation, and frames show an extrapolated position, so whatever moves
 * him must tell the extrapolator too. Initialise must come before Activate, which uses the visual
 * and the extrapolator found there. Bullets and explosions both lead to OnDeath, which takes
 * effect once in each life.
 */
#include "run/hostiles/enemies/Enemy.h"

#include "engine/physics/Collider.h"
#include "foundation/GlobalDefines.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/combat/Weapon.h"
#include "run/heroine/Player.h"
#include "run/heroine/PositionExtrapolator.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/enemies/EnemyVisual.h"
#include "run/score/ScoreManager.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "shell/state/GameStateController.h"

namespace {

using eAction = EnemyWaypoint::Action::eType;

constexpr float GROUND_AIM_OFFSET = 0.9f;
constexpr float SHOUT_AT_PLAYER_CHANCE = 0.35f;
constexpr float ARRIVAL_DISTANCE = 1;
constexpr float COLLIDER_SPEED = 2;
constexpr float SCREEN_POINT_HEIGHT = 1;

Quaternion Facing(Vector3 direction) {
    // Height is dropped so that he turns without tilting: a direction of {3, 2, 4} is faced as {3,
    // 0, 4}.
    return Math::LookRotation({direction.x, 0, direction.z});
}

} // namespace

ENGINE_DESCRIBE(Enemy, type) {
    type.Field("_runAcceleration", &Enemy::_runAcceleration)
        .Field("_turnSpeed", &Enemy::_turnSpeed)
        .Field("_killScore", &Enemy::_killScore)
        .Field("_type", &Enemy::_type)
        .Field("_rightHandWeapon", &Enemy::_rightHandWeapon)
        .Field("_shootAtMarker", &Enemy::_shootAtMarker)
        .Field("_shootAtCollider", &Enemy::_shootAtCollider)
        .Field("_standingColliderPosition", &Enemy::_standingColliderPosition)
        .Field("_kneelingColliderPosition", &Enemy::_kneelingColliderPosition)
        .Field("_deadColliderPosition", &Enemy::_deadColliderPosition)
        .Field("_aimBehindPlayerOffset", &Enemy::_aimBehindPlayerOffset);
}

void Enemy::Initialise(EnemyPool& pool) {
    // Set before Deactivate below, which reports to the pool.
    _spawnPool = &pool;
    _enemyVisual = Owner().GetComponentInChildren<EnemyVisual>(eSearch::INCLUDE_INACTIVE);
    _enemyVisual->Initialise(*this);
    _positionExtrapolator = GetComponent<PositionExtrapolator>();
    if (_rightHandWeapon) {
        _rightHandWeapon->Initialise(nullptr);
    }
    Deactivate();
}

void Enemy::Activate(EnemySpawn& spawn, float additionalHealth, float maxHealth) {
    // A reused enemy may still be held by the point of his last life. That point is reset only if
    // it still names him, so one that has since been given another enemy keeps it.
    if (_spawn && _spawn->_pSpawnedEnemy() == this) {
        _spawn->Reset();
    }
    _spawn = &spawn;
    spawn._pSpawnedEnemy(this);

    _state = eState::WAITING_FOR_RANGE;
    _posture = ePosture::STANDING;
    _velocity3D = Vector3(0);
    // Emptied before SetWaypoint, which starts the action timer only for an empty queue. A
    // leftover action would run on into this life with its old timer.
    _waypointActions.clear();
    SetWaypoint(spawn._pWaypoint());
    _activationDistance = spawn._activateDistance;
    // The bonus cannot lift him over the limit: 100 with 50 added and a limit of 120 gives 120.
    _maxHealth = std::min(spawn._health + additionalHealth, maxHealth);
    _health = _maxHealth;
    _canInjurePlayer = spawn._canInjurePlayer;
    BeginLife();
    PlaceAt(spawn.GetTransform());

    // At once: his last life ended with it on the floor, and it does not move while he waits.
    _shootAtCollider->GetTransform().SetLocalPosition(_standingColliderPosition);
    _shootAtCollider->SetEnabled(true);
    Owner().SetActive(true);
    _enemyVisual->Activate();
    if (_rightHandWeapon) {
        _rightHandWeapon->_pCanShootPlayer(_canInjurePlayer);
        _rightHandWeapon->Reset();
    }
    _spawnPool->SetActive(*this, true);
    // Drawn once for each life, so about a third of the enemies call out, and those at most once.
    _willAlertOnAim = Random::Value() < SHOUT_AT_PLAYER_CHANCE;
}

void Enemy::PlaceAt(const Transform& place) {
    _position3D = place.Position();
    _rotation = place.Rotation();
    GetTransform().SetPosition(_position3D);
    GetTransform().SetRotation(_rotation);
    // Frames take their position from the extrapolator, so it has to forget where his last life
    // ended.
    _positionExtrapolator->ResetPosition(_position3D);
}

void Enemy::Deactivate() {
    _state = eState::INACTIVE;
    Owner().SetActive(false);
    _spawnPool->SetActive(*this, false);
}

// Every copy of the position moves by the same amount. If the extrapolator were left out, the next
// frame would put him back at the old place.
void Enemy::WorldOffset(float x) {
    _position3D.x += x;
    GetTransform().Move({x, 0, 0});
    _enemyVisual->WorldOffset(x);
    _positionExtrapolator->WorldOffset(x);
}

void Enemy::OnStep() {
    if (!GameStateController::IsPlaying() || _state == eState::INACTIVE) {
        return;
    }
    // The extrapolator is told of the start of the step before he moves and of the result
    // afterwards. This happens even when he stands still, so that frames have a current position
    // to work from.
    _positionExtrapolator->StartFixedUpdate();
    if (_state == eState::ACTIVE) {
        StepActive();
    } else if (_state == eState::DEAD) {
        // A dead enemy no longer moves or acts, but his collider still sinks to the floor.
        ProcessPosture();
    } else if (_state == eState::WAITING_FOR_RANGE &&
               std::abs(Player::_pInstance()->_pPosition3D().x - _position3D.x) < _activationDistance) {
        // Only the distance along x counts. He starts to move and act in the next step.
        _state = eState::ACTIVE;
    }
    _positionExtrapolator->UpdatePosition(_position3D);
}

void Enemy::OnFrame() {
    if (GameStateController::IsPlaying() && _state != eState::INACTIVE) {
        GetTransform().SetPosition(_positionExtrapolator->GetExtrapolatedPosition());
        GetTransform().SetRotation(_rotation);
        UpdateScreenPosition(SCREEN_POINT_HEIGHT);
    }
}

// Movement first proposes a rotation along the path, then an aim or shoot action may replace it
// with one towards the heroine. The body turns towards the final choice at a limited speed, so the
// order of the first two calls matters.
void Enemy::StepActive() {
    Quaternion targetRotation = _rotation;
    DoWaypointMovement(targetRotation);
    ProcessActions(targetRotation);
    ProcessPosture();
    _position3D += _velocity3D * Time::STEP;
    _rotation = Math::RotateTowards(_rotation, targetRotation, _turnSpeed * Time::STEP);
}

void Enemy::SetWaypoint(Ref<EnemyWaypoint> waypoint) {
    _currentWaypoint = waypoint;
    if (!waypoint) {
        return;
    }
    _pauseTime = waypoint->_pauseTime;
    // Actions left from an earlier waypoint go on first, with their own timer. Only when none are
    // left does the first new action start the clock.
    if (_waypointActions.empty() && !waypoint->_actions.empty()) {
        _waypointActionTimer = waypoint->_actions.front()._duration;
    }
    _waypointActions.insert(_waypointActions.end(), waypoint->_actions.begin(), waypoint->_actions.end());
}

void Enemy::DoWaypointMovement(Quaternion& targetRotation) {
    float targetSpeed = _currentWaypoint->_newSpeed;
    // A pause asks for a speed of 0 but does not stop him dead: he slows at his normal
    // acceleration, and may still be rolling when a short pause ends.
    if (_pauseTime > 0) {
        targetSpeed = 0;
        _pauseTime -= Time::STEP;
    }
    const float speed = Math::MoveTowards(_pSpeed(), targetSpeed, _runAcceleration * Time::STEP);
    const Ref<EnemyWaypoint> next = _currentWaypoint->_nextWaypoint;
    if (!next) {
        // At the end of the chain he keeps his last direction and settles to the last waypoint's
        // speed.
        _velocity3D = Math::Normalised(_velocity3D) * speed;
        CheckForVictory();
        return;
    }
    const Vector3 way = next->GetTransform().Position() - _position3D;
    _velocity3D = Math::Normalised(way) * speed;
    targetRotation = Facing(way);
    // Being within 1 unit is enough, so he need not hit the point exactly. The new speed and pause
    // count from the next step, while new actions can begin in this one.
    if (glm::length(way) < ARRIVAL_DISTANCE) {
        SetWaypoint(next);
        CheckForVictory();
    }
}

void Enemy::ProcessActions(Quaternion& targetRotation) {
    if (!_waypointActions.empty()) {
        // Performed before the timer is checked, so an action with a duration of 0 still takes
        // effect for one step.
        PerformAction(_waypointActions.front()._type, targetRotation);
        _waypointActionTimer -= Time::STEP;
        if (_waypointActionTimer <= 0) {
            _waypointActions.pop_front();
            _waypointActionTimer = _waypointActions.empty() ? 0 : _waypointActions.front()._duration;
        }
    }
    // A pull and a release in every step, so that he fires burst after burst.
    if (_rightHandWeapon) {
        _rightHandWeapon->OnTriggerRelease();
    }
}

void Enemy::PerformAction(eAction action, Quaternion& targetRotation) {
    if (action == eAction::KNEEL || action == eAction::STAND) {
        _posture = action == eAction::KNEEL ? ePosture::KNEELING : ePosture::STANDING;
    } else if (action == eAction::AIM) {
        targetRotation = GetRotationToPlayer();
        if (std::exchange(_willAlertOnAim, false)) {
            SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUND_ENEMY_ALERTED, _position3D);
        }
    } else if (action == eAction::SHOOT && _pIsFullyOnScreen()) {
        targetRotation = GetRotationToPlayer();
        if (_rightHandWeapon) {
            // An enemy who may not injure her aims with an offset, so that he is seen to shoot
            // without aiming at her.
            const Vector3 offset = _canInjurePlayer ? Vector3(0) : _aimBehindPlayerOffset;
            _rightHandWeapon->TryFireAtTransform(Player::_pInstance()->_pShootAtTransform(), offset);
        }
    }
}

void Enemy::ProcessPosture() {
    // Death outranks movement, and movement outranks kneeling: a kneel action taken on the run
    // leaves him standing.
    if (!_pIsAlive()) {
        _posture = ePosture::FLOOR;
    } else if (_pIsMoving()) {
        _posture = ePosture::STANDING;
    }
    // Indexed by posture, so the order must match the values of ePosture.
    const std::array positions{_standingColliderPosition, _kneelingColliderPosition, _deadColliderPosition};
    PositionShootAtCollider(positions[static_cast<std::size_t>(_posture)], COLLIDER_SPEED);
}

void Enemy::PositionShootAtCollider(Vector3 localPosition, float speed) {
    Transform& collider = _shootAtCollider->GetTransform();
    // Moves at most 2 units a second, so a change of 1 unit takes half a second and the target
    // follows his body down or up.
    collider.SetLocalPosition(Math::MoveTowards(collider.LocalPosition(), localPosition, speed * Time::STEP));
}

// Called when he reaches a waypoint or has none ahead, so he finishes the leg he is on before he
// leaves the active state.
void Enemy::CheckForVictory() {
    if (Player::_pInstance()->_pIsDead()) {
        _state = eState::VICTORY;
    }
}

Vector3 Enemy::GetPlayerAimAtPosition() const {
    const Player& player = *Player::_pInstance();
    const Vector3 target = player._pShootAtTarget();
    // In both cases the aim is shifted by the offset from her target point, at that point's own
    // height.
    if (player._pIsInHelicopter() || !_canInjurePlayer) {
        return target + _aimBehindPlayerOffset;
    }
    // The height comes from the ground under her, so a jump does not raise his aim: ground at 3
    // gives 3.9.
    return {target.x, player._pCurrentMoveSimSample()._groundHeight + GROUND_AIM_OFFSET, target.z};
}

Quaternion Enemy::GetRotationToPlayer() const {
    return Facing(GetPlayerAimAtPosition() - _position3D);
}

bool Enemy::_pTargetable() const {
    // A body stays a target for a short time, so that the aim does not jump away at the moment of
    // the kill.
    const bool hasJustDied = _state == eState::DEAD && Time::Now() < _deathTime + TARGETABLE_AFTER_DEATH_PERIOD;
    return (_pIsAlive() || hasJustDied) && _pIsFullyOnScreen();
}

void Enemy::BulletContact(Vector3, Vector3 normal, float damage) {
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_BULLET_HIT_ENEMY, _position3D);
    _enemyVisual->OnBulletHit();
    _health -= damage;
    if (_health <= 0) {
        // The normal points out of the surface that was hit, so its opposite is the way the bullet
        // pushes him.
        OnDeath(-normal);
    }
}

void Enemy::OnExplosion(Vector3 direction) {
    // A blast kills whatever health is left, and cleared health keeps the value in line with the
    // state.
    _health = 0;
    OnDeath(direction);
}

void Enemy::OnDeath(Vector3 deathDirection) {
    // Several bullets or blasts can arrive for one enemy; only the first gets past this, so a kill
    // is scored once.
    if (std::exchange(_state, eState::DEAD) == eState::DEAD) {
        return;
    }
    _deathDirection = deathDirection;
    _deathTime = Time::Now();
    // Later bullets pass through the body. Activate switches the collider on again.
    _shootAtCollider->SetEnabled(false);
    // Kills made before the tutorial is complete, or in a run not started from the main scene,
    // count for neither score nor missions.
    if (ActionPhaseFTUEController::_pIsGameFTUEComplete() && BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        ScoreManager::AddKillToRun(*this);
        MetaMissionManager::OnEnemyKilled(1, _type);
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUND_ENEMY_TAKE_HIT, _position3D);
}
