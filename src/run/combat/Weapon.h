/*
 * Keeps a gun's settings and its progress through a burst, and answers questions about both.
 * Callers ask for shots through the two Try methods and have to report the release of the trigger,
 * because the gun does not become READY again by time alone. One timer serves both the cycle and
 * the pause, so what it means depends on the state. LastHit is shared by all guns and has to be
 * read before another bullet lands.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "run/combat/ProjectileEffectsManager.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

class Enemy;
class LevelDynamicObject;
class LevelSurface;
class MetaWeapon;

/// A gun in the hand of the heroine or an enemy. It fires one burst for each pull of the trigger, and one ray a shot.
class Weapon : public Component {
    ENGINE_TYPE(Weapon, Component)

public:
    // A burst goes from READY through CYCLING, entered again for each shot, to WAITING_AFTER_BURST
    // and back. OnFrame leaves NONE and MENU_MODE as they are.
    enum class eState { NONE, READY, CYCLING, WAITING_AFTER_BURST, MENU_MODE };
    enum class eHoldStyle { PISTOL, RIFLE };
    enum class eTargetType { TRANSFORM, UNAIMED };

    /// What the latest bullet of any gun hit. A miss leaves it as it was.
    struct LastHit {
        enum class eHitType { NONE, WORLD, ENEMY, PLAYER, DESTRUCTABLE };

        static void Reset();

        static inline eHitType _hitType = eHitType::NONE;
        static inline Ref<Enemy> _hitEnemy;
        static inline Ref<LevelDynamicObject> _hitDynamicObject;
        static inline Ref<LevelSurface> _hitSurface;
        // Reset does not clear this, so it belongs to a hit only while the type is not NONE.
        static inline RaycastHit _raycastHit;
    };

    /// With a record, the damage is the record's.
    void Initialise(Ref<MetaWeapon> metaWeapon);
    /// For show: it never fires.
    void InitialiseMenuMode(Ref<MetaWeapon> metaWeapon);
    void Reset();

    bool TryFireAtTransform(Ref<Transform> target, Vector3 offset);
    /// Fires straight ahead in a moment, which gives the arm time to come up.
    bool TryDelayedUnaimedFire();
    void OnTriggerRelease() { _triggerWasReleasedAfterShot = true; }
    void SetFlashingMeshesVisible(bool isVisible);
    // Makes the change without checking that it is allowed, and loads the timer for the states
    // that use it.
    void SetState(eState state);

    bool _pIsFiring() const { return _state == eState::CYCLING; }
    bool _pIsDelayedFiring() const { return _doDelayedFire; }
    bool _pIsWaiting() const { return _state == eState::WAITING_AFTER_BURST; }
    // Meant for the pause, as the timer also serves the cycle. With 0.25 left of a pause of 1 it
    // gives 0.75.
    float _pNormalisedWaitTime() const { return 1 - Math::Clamp01(_stateTimer / _timeBetweenBursts); }
    // True from the end of the pause even while the trigger is held, when a release is all that is
    // lacking.
    bool _pIsReadyAfterTriggerRelease() const { return _state == eState::READY || (_pIsWaiting() && _stateTimer <= 0); }
    // Holds during the pause only, since the return to READY ends it.
    bool _pBurstCompleteWithoutHit() const { return _pIsWaiting() && !_hasHitATargetThisBurst; }
    float _pNormalisedRecoilAmount() const { return _recoilNormalisedAmount; }
    Vector3 _pMuzzlePosition() const { return _muzzleTrans->Position(); }
    Vector3 _pMuzzleInFront() const;
    float _pLastFireTime() const { return _lastFireTime; }
    Ref<MetaWeapon> _pMetaWeapon() const { return _metaWeapon; }
    eHoldStyle _pHoldStyle() const { return _holdStyle; }
    void _pCanShootPlayer(bool canShoot) { _canShootPlayer = canShoot; }
    bool _pLaserOn() const { return _laser && _laser->IsActiveSelf(); }
    void _pLaserOn(bool isOn);

private:
    void OnFrame() override;

    void UpdateCycling();
    void Fire();
    bool CastBullet(const Ray& ray);
    LayerMask BulletLayers() const;
    void OnBulletHit(Vector3 start, const RaycastHit& hit);
    static void HitWorld(const RaycastHit& hit);

    // The time from one shot to the next within a burst, and from the last shot to the start of
    // the pause.
    float _cycleDuration = 0.2f;
    // The largest turn about each axis, in degrees, to either side.
    float _accuracySpread = 5;
    int _burstFireCount = 1;
    float _timeBetweenBursts = 1;
    // When false, a release does not cut the burst short.
    bool _canStopBurst = false;
    Vector3 _defaultAngles{0, 90, 0};
    Vector3 _recoilAngles{0, 90, -20};
    ProjectileEffectsManager::eProjectileType _projectileType = ProjectileEffectsManager::eProjectileType::NORMAL;
    float _bulletDamage = 1;
    bool _canShootPlayer = true;
    bool _canShootEnemy = true;
    bool _canShootDestructable = true;
    std::string _soundNameFire = "WEAPON_FIRE_PISTOL";
    eHoldStyle _holdStyle = eHoldStyle::PISTOL;
    Ref<Transform> _muzzleTrans;
    std::vector<Ref<ParticleSystem>> _muzzleFlareParticles;
    Ref<ParticleSystem> _shellCasingParticle;
    Ref<SceneObject> _laser;
    std::vector<Ref<Renderer>> _flashingMeshes;

    eState _state = eState::NONE;
    // May end slightly below zero, so it is compared with zero and never tested for equality.
    float _stateTimer = 0;
    float _recoilNormalisedAmount = 0;
    float _lastFireTime = 0;
    bool _triggerWasReleasedAfterShot = true;
    // Set to the burst count by a request and lowered by Fire.
    int _shotsToFire = 0;
    eTargetType _targetType = eTargetType::UNAIMED;
    Ref<Transform> _targetTransform;
    Vector3 _targetTransformOffset;
    // The state is still READY while this is set.
    bool _doDelayedFire = false;
    float _delayedFireTime = 0;
    Ref<MetaWeapon> _metaWeapon;
    bool _hasHitATargetThisBurst = false;
};
