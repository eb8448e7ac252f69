#pragma once

#include "engine/Engine.h"
#include "run/heroine/MoveSim.h"
#include "run/hostiles/Helicopter.h"

class IShootable;
class PlayerVisual;
class PositionExtrapolator;
class Weapon;

/// The heroine of a run. She runs along +x by herself, on a path that `MoveSim` works out whenever something changes
/// it; the player's presses only set flags for the next physics step. Her aiming is in PlayerTargeting.cpp, and what
/// hurts and protects her in PlayerHarm.cpp.
class Player : public Component {
    ENGINE_TYPE(Player, Component)

public:
    enum class eState { NONE, ALIVE, DEAD, HELICOPER_RIDE };
    using EDeathReason = eDeathReason;

    /// How far her position lies above the floor.
    static constexpr float RADIUS = 0.5f;
    static constexpr float MAX_GRADIENT = 1;

    static inline Event<> OnPlayerDeath;

    static Ref<Player> _pInstance() { return _instance; }

    void Initialise();
    /// Places her alive and at rest. Her start boosts are kept.
    void Reset(Vector3 position);
    /// Grants her own ability and spends the boosts that the player owns.
    void ApplyGameStartBoosts();
    void WorldOffset(float x);

    void OnJumpDown();
    void OnFireDown();
    void OnFireUp();
    bool _pIsControlBlocked() const { return _isControlBlocked; }
    void _pIsControlBlocked(bool isBlocked) { _isControlBlocked = isBlocked; }

    void OnMagnetPowerUp();
    void OnTimeBasedArmourPowerUp();
    void OnDoubleScorePowerUp();
    void OnHelicopterPowerUp(Helicopter::ePlayerMode playerMode);
    void OnHelicopterRide(bool snapToHook);
    void OnHelicopterRideFinished();
    void OnBouncer(float speed);

    /// One unprotected hit kills, whatever its damage.
    void BulletContact(Vector3 position, Vector3 normal, float damage);
    /// Whether armour takes a hit. The timed kind goes first, and spares the one-hit kind.
    bool UseArmourPowerUp();
    void OnDeath(Vector3 direction, EDeathReason reason);
    /// The sound of the surface that her path ends on.
    void PlayLandingSound(Vector3 position) const;

    /// The squared distance from the nearest of her feet, middle and head.
    float SqrDistance(Vector2 point) const;
    bool HasLOSToShootable(IShootable& shootable) const;

    eState _pState() const { return _state; }
    bool _pIsInHelicopter() const { return _state == eState::HELICOPER_RIDE; }
    bool _pIsAlive() const { return _state == eState::ALIVE || _pIsInHelicopter(); }
    bool _pIsDead() const { return _state == eState::DEAD; }
    Vector3 _pDeathDirection() const { return _deathDirection; }
    EDeathReason _pDeathReason() const { return _pIsDead() ? _deathReason : EDeathReason::NULL_; }

    /// Where she is drawn. `_pPositionXY` and `_pPositionXZ` are where she is simulated.
    Vector3 _pPosition3D() const { return GetTransform().Position(); }
    Vector2 _pPositionXY() const { return {_position3D.x, _position3D.y}; }
    Vector2 _pPositionXZ() const { return {_position3D.x, _position3D.z}; }
    Vector2 _pVelocity2D() const { return _velocity2D; }
    Vector3 _pShootAtTarget() const { return _shootAtMarker->Position(); }
    Ref<Transform> _pShootAtTransform() const { return _shootAtMarker; }
    bool _pIsOnGround() const { return _isOnGround; }
    float _pMaxRunSpeed() const { return _maxRunSpeed; }
    int _pJumpCount() const { return _jumpCount; }
    int _pMaxJumpCount() const { return static_cast<int>(_jumpSpeeds.size()); }
    const std::vector<float>& _pJumpSpeeds() const { return _jumpSpeeds; }
    MoveSim::Motion _pMotion() const;
    const MoveSim& _pMoveSim() const { return _moveSim; }
    const MoveSim::PointInTime& _pCurrentMoveSimSample() const { return _currentMoveSimSample; }
    Ref<LevelRunnableSurface> _pRunnableSurface() const { return _moveSim._pLandSurface(); }
    Ref<PlayerVisual> _pPlayerVisual() const { return _playerVisual; }

    Ref<Weapon> _pRightHandWeapon() const { return _rightHandWeapon; }
    bool _pHasRightHandTarget() const { return static_cast<bool>(_rightHandTarget); }
    Ref<Transform> _pRightHandTargetTransform() const { return _rightHandTargetTransform; }
    /// Straight ahead when she has no target.
    Vector3 _pRightHandTargetPosition() const;

    bool _pHasMagnetPowerUp() const { return _magnetPowerUpTimer > 0; }
    bool _pHasTimeBasedArmourPowerUp() const { return _armourPowerUpTimer > 0; }
    bool _pHasOneHitArmourPowerUp() const { return _hasOneHitArmourPowerUp; }
    bool _pHasArmourPowerUp() const { return _pHasTimeBasedArmourPowerUp() || _hasOneHitArmourPowerUp; }
    bool _pHasDoubleScorePowerUp() const { return _doubleScorePowerUpTimer > 0; }
    bool _pIsStumbling() const { return _stumbleTimer > 0; }
    bool _pWasObstacleJustHit() const { return _obstacleHitLandTimer > 0; }
    float _pMagnetPowerUpTimer() const { return _magnetPowerUpTimer; }
    float _pArmourPowerUpTimer() const { return _armourPowerUpTimer; }
    float _pDoubleScorePowerUpTimer() const { return _doubleScorePowerUpTimer; }
    float _pStumblingTimer() const { return _stumbleTimer; }

    bool _pDidJumpThisFrame() const { return _didJumpThisFrame; }
    bool _pDidShootThisFrame() const { return _didShootThisFrame; }
    bool _pIsJumpDown() const { return _isJumpDown; }
    bool _pIsFirePressed() const { return _isFirePressed; }

private:
    enum class eLaneSwap { FORBIDDEN, ALLOWED };

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void EquipActiveWeapon();
    bool IsInPlay() const;
    void ReadEditorKeys();
    void AliveStep();
    void DeadStep();
    void HelicopterRideStep();
    void TryJump();
    void Advance();
    bool FollowPath();
    void Recalculate(eLaneSwap laneSwap);
    void CountDownTimers();

    void HitWall(Vector2 velocityBefore);
    bool SurviveMovingObstacle();
    void TakeHit(Vector3 direction, EDeathReason reason);
    void TouchDeathHazard();

    void DoTargetingAndShooting();
    void TrackTarget(Ref<IShootable> target);
    void WorkTrigger();
    void ClearTarget();
    void FeedReticule() const;

    static inline Ref<Player> _instance;

    float _gravitySpeed = -50;
    float _maxRunSpeed = 7;
    float _runAcceleration = 4;
    /// One for each jump that she has before she must land.
    std::vector<float> _jumpSpeeds{16, 10};
    Ref<Transform> _rightHandWeaponAttach;
    Ref<Transform> _shootAtMarker;
    std::vector<float> _rangeCheckOffsets{0, 0.9f, 1.8f};

    Ref<PlayerVisual> _playerVisual;
    Ref<PositionExtrapolator> _positionExtrapolator;

    eState _state = eState::NONE;
    Vector3 _position3D;
    Vector2 _velocity2D;
    MoveSim _moveSim;
    MoveSim::PointInTime _currentMoveSimSample;
    bool _isOnGround = false;
    int _jumpCount = 0;

    Vector3 _deathDirection;
    EDeathReason _deathReason = EDeathReason::NULL_;
    float _respawnTime = 0;
    bool _hasHandledRespawn = false;

    bool _isControlBlocked = false;
    bool _isJumpDown = false;
    bool _isFirePressed = false;
    bool _isFireReleased = false;
    bool _didJumpThisFrame = false;
    bool _didShootThisFrame = false;

    Ref<Weapon> _rightHandWeapon;
    Ref<IShootable> _rightHandTarget;
    Ref<Transform> _rightHandTargetTransform;
    float _rightHandTargetTime = 0;
    float _rightHandTargetAcquiredTime = 0;
    bool _hasLOS = false;
    LayerMask _LOSWorldMask;

    float _magnetPowerUpTimer = 0;
    float _armourPowerUpTimer = 0;
    float _doubleScorePowerUpTimer = 0;
    float _stumbleTimer = 0;
    float _obstacleHitLandTimer = 0;
    bool _hasOneHitArmourPowerUp = false;
    bool _hasFallSurviveAbility = false;
    /// How often she has been placed anew, so that a step can tell that it put her back at a revive point.
    int _resetCount = 0;
};
