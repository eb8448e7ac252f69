/*
 * Holds the simulated side of an enemy: his state, health, motion and progress along his
 * waypoints, while a separate `EnemyVisual` draws him. An `EnemyPool` calls `Initialise` once,
 * passing itself, and then `Activate` for each spawn point he is used for. Others see him through
 * the `_p` getters: the visual reads state, posture, speed and current action from them, and the
 * pool reads position, priority and danger when it looks for a target.
 */
#pragma once

#include "run/combat/Target.h"
#include "run/hostiles/enemies/EnemySpawn.h"

#include <deque>

class EnemyPool;
class EnemyVisual;
class PositionExtrapolator;
class Weapon;

/// A foot soldier. Once the heroine is near he walks his waypoints and carries out their actions, of which one is to
/// shoot at her.
class Enemy : public Target {
    ENGINE_TYPE(Enemy, Target)

public:
    using eType = eEnemyType;
    // `_pIsAlive` names only the states that are not alive, so a value added here counts as alive
    // until it is excluded there. WAITING_FOR_RANGE and VICTORY both count as alive.
    enum class eState { INACTIVE, WAITING_FOR_RANGE, ACTIVE, DEAD, VICTORY };
    enum class ePosture { STANDING, KNEELING, FLOOR };

    // At this speed or above the visual shows him running, and below it idle or kneeling: 0.2
    // counts as still, 0.25 as a run.
    static constexpr float MOVEMENT_SPEED_THRESHHOLD = 0.25f;

    void Initialise(EnemyPool& pool);
    void Activate(EnemySpawn& spawn, float additionalHealth, float maxHealth);
    void Deactivate();
    /// The pools' name for `Deactivate`.
    void Despawn() { Deactivate(); }
    void WorldOffset(float x);

    void BulletContact(Vector3 position, Vector3 normal, float damage);
    void OnExplosion(Vector3 direction);
    void OnDeath(Vector3 deathDirection);
    /// It stays near the ground, so that he does not follow her jumps.
    Vector3 GetPlayerAimAtPosition() const;

    eState _pState() const { return _state; }
    bool _pIsAlive() const { return _state != eState::INACTIVE && _state != eState::DEAD; }
    bool _pIsVictory() const { return _state == eState::VICTORY; }
    bool _pTargetable() const;
    Vector3 _pDeathDirection() const { return _deathDirection; }
    Vector3 _pPosition3D() const { return _position3D; }
    Vector3 _pVelocity3D() const { return _velocity3D; }
    Quaternion _pRotation() const { return _rotation; }
    ePosture _pPosture() const { return _posture; }
    float _pSpeed() const { return glm::length(_velocity3D); }
    bool _pIsMoving() const { return _pSpeed() >= MOVEMENT_SPEED_THRESHHOLD; }
    Ref<EnemyWaypoint> _pCurrentWaypoint() const { return _currentWaypoint; }
    // Null when nothing is queued. The pointer leads into the deque and dangles once that action
    // is removed, so fetch it afresh for each use, as `EnemyVisual` does, and do not store it.
    const EnemyWaypoint::Action* _pCurrentAction() const {
        return _waypointActions.empty() ? nullptr : &_waypointActions.front();
    }
    // Without a waypoint he ranks 0, the same as a waypoint's default.
    int _pPlayerTargetPriority() const { return _currentWaypoint ? _currentWaypoint->_playerTargetPriority : 0; }
    int _pKillScore() const { return _killScore; }
    bool _pCanInjurePlayer() const { return _canInjurePlayer; }
    const Ref<Weapon>& _pRightHandWeapon() const { return _rightHandWeapon; }

    Ref<Transform> GetShootAtTransform() const override { return _shootAtMarker; }
    bool CanInjurePlayer() const override { return _canInjurePlayer; }
    int GetTargetPriority() const override { return _pPlayerTargetPriority(); }
    float GetHealth() const override { return _health; }
    float GetMaxHealth() const override { return _maxHealth; }

private:
    void OnStep() override;
    void OnFrame() override;

    void PlaceAt(const Transform& place);
    void StepActive();
    void SetWaypoint(Ref<EnemyWaypoint> waypoint);
    void DoWaypointMovement(Quaternion& targetRotation);
    void ProcessActions(Quaternion& targetRotation);
    void PerformAction(EnemyWaypoint::Action::eType action, Quaternion& targetRotation);
    void ProcessPosture();
    void PositionShootAtCollider(Vector3 localPosition, float speed);
    void CheckForVictory();
    Quaternion GetRotationToPlayer() const;

    float _runAcceleration = 4;
    float _turnSpeed = 720;
    int _killScore = 25;
    eType _type = eType::LIGHT_1;
    Ref<Weapon> _rightHandWeapon;
    Ref<Transform> _shootAtMarker;
    Ref<Collider> _shootAtCollider;
    Vector3 _standingColliderPosition{0, 1.2f, 0};
    Vector3 _kneelingColliderPosition{0, 0.64f, 0};
    Vector3 _deadColliderPosition{0, 0.24f, 0};
    Vector3 _aimBehindPlayerOffset{-1, 0, 0};

    Vector3 _position3D;
    Vector3 _velocity3D;
    Quaternion _rotation;
    eState _state = eState::INACTIVE;
    ePosture _posture = ePosture::STANDING;
    Vector3 _deathDirection;
    Ref<EnemyVisual> _enemyVisual;
    Ref<PositionExtrapolator> _positionExtrapolator;
    // Not owned. The pools are elements of a vector in `EnemyManager`, so a pool's address holds
    // only while that vector is not resized.
    EnemyPool* _spawnPool = nullptr;
    Ref<EnemySpawn> _spawn;
    float _activationDistance = 0;
    float _pauseTime = 0;
    Ref<EnemyWaypoint> _currentWaypoint;
    // Holds the actions by value, so taking one off the front leaves the waypoint's own list
    // whole.
    std::deque<EnemyWaypoint::Action> _waypointActions;
    float _waypointActionTimer = 0;
    float _maxHealth = 1;
    float _health = 1;
    float _deathTime = 0;
    bool _canInjurePlayer = false;
    bool _willAlertOnAim = false;
};
