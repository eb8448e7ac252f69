/*
 * Fires bursts of instant rays under a small state machine. A request sets the target and the
 * number of shots. Fire sends one ray and enters CYCLING, and OnFrame fires again whenever the
 * timer runs out, until the burst is over and WAITING_AFTER_BURST begins. READY returns once the
 * pause has passed and the trigger has been released. A hit is recorded in the static LastHit,
 * then shown and dealt out by the layer of what was struck. A new weapon stands in NONE, where
 * nothing fires until it is made READY, as Reset does.
 */
#include "run/combat/Weapon.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/GlobalDefines.h"
#include "meta/weapons/MetaWeapon.h"
#include "run/heroine/Player.h"
#include "run/hostiles/destructables/Destructable.h"
#include "run/hostiles/enemies/Enemy.h"
#include "run/world/scenery/LevelDynamicObject.h"
#include "run/world/surfaces/LevelSurface.h"
#include "shell/sound/SoundFacade.h"

namespace {

using eProjectileType = ProjectileEffectsManager::eProjectileType;

constexpr float BULLET_TRAVEL_DISTANCE_MIN = 12;
constexpr float BULLET_TRAVEL_DISTANCE_MAX = 30;
/// At this angle from the running direction a bullet has its full range.
constexpr float FULL_RANGE_ANGLE = 45;
// Recoil fades over this time or over the cycle, whichever is shorter.
constexpr float MAX_RECOIL_TIME = 0.2f;
constexpr float DELAYED_FIRE_DELAY = 0.1f;
// The largest shift of the aim point on each axis, drawn once for each call that names a target
// and not for each shot.
constexpr float SHOT_OFFSET_RANDOM = 0.15f;
// This only gives an unaimed shot its direction. How far the bullet goes is settled in CastBullet.
constexpr float UNAIMED_DISTANCE = 10;

Vector3 RandomWithin(float limit) {
    // Braces, so that the three are drawn in order.
    return Vector3{Random::Range(-limit, limit), Random::Range(-limit, limit), Random::Range(-limit, limit)};
}

} // namespace

ENGINE_DESCRIBE(Weapon, type) {
    type.Field("_cycleDuration", &Weapon::_cycleDuration)
        .Field("_accuracySpread", &Weapon::_accuracySpread)
        .Field("_burstFireCount", &Weapon::_burstFireCount)
        .Field("_timeBetweenBursts", &Weapon::_timeBetweenBursts)
        .Field("_canStopBurst", &Weapon::_canStopBurst)
        .Field("_defaultAngles", &Weapon::_defaultAngles)
        .Field("_recoilAngles", &Weapon::_recoilAngles)
        .Field("_projectileType", &Weapon::_projectileType)
        .Field("_bulletDamage", &Weapon::_bulletDamage)
        .Field("_canShootPlayer", &Weapon::_canShootPlayer)
        .Field("_canShootEnemy", &Weapon::_canShootEnemy)
        .Field("_canShootDestructable", &Weapon::_canShootDestructable)
        .Field("_soundNameFire", &Weapon::_soundNameFire)
        .Field("_holdStyle", &Weapon::_holdStyle)
        .Field("_muzzleTrans", &Weapon::_muzzleTrans)
        .Field("_muzzleFlareParticles", &Weapon::_muzzleFlareParticles)
        .Field("_shellCasingParticle", &Weapon::_shellCasingParticle)
        .Field("_laser", &Weapon::_laser)
        .Field("_flashingMeshes", &Weapon::_flashingMeshes);
}

// The raycast result is left as it is, because CastBullet overwrites it straight after.
void Weapon::LastHit::Reset() {
    _hitType = eHitType::NONE;
    _hitEnemy = nullptr;
    _hitDynamicObject = nullptr;
    _hitSurface = nullptr;
}

// A null record is allowed, and keeps the damage set on the component.
void Weapon::Initialise(Ref<MetaWeapon> metaWeapon) {
    _metaWeapon = metaWeapon;
    if (metaWeapon) {
        _bulletDamage = metaWeapon->_pDamage();
    }
    Reset();
}

void Weapon::InitialiseMenuMode(Ref<MetaWeapon> metaWeapon) {
    _metaWeapon = metaWeapon;
    // OnFrame has no way out of this state, so the gun stays idle until Reset or SetState changes
    // it.
    SetState(eState::MENU_MODE);
    if (_shellCasingParticle) {
        _shellCasingParticle->Owner().SetActive(false);
    }
}

// Drops what is left of a burst and any delayed shot, so a gun used again does not fire by itself.
void Weapon::Reset() {
    SetState(eState::READY);
    _doDelayedFire = false;
    _triggerWasReleasedAfterShot = true;
    _shotsToFire = 0;
    _pLaserOn(false);
    SetFlashingMeshesVisible(true);
}

// Only the two timed states load the timer. The record of hits is cleared at READY and not at the
// end of the burst, so that it can still be asked for during the pause.
void Weapon::SetState(eState state) {
    _state = state;
    if (state == eState::CYCLING) {
        _stateTimer = _cycleDuration;
    } else if (state == eState::WAITING_AFTER_BURST) {
        _stateTimer = _timeBetweenBursts;
    } else if (state == eState::READY) {
        _hasHitATargetThisBurst = false;
    }
}

void Weapon::SetFlashingMeshesVisible(bool isVisible) {
    for (const Ref<Renderer>& mesh : _flashingMeshes) {
        mesh->SetEnabled(isVisible);
    }
}

void Weapon::_pLaserOn(bool isOn) {
    if (_laser) {
        _laser->SetActive(isOn);
    }
}

Vector3 Weapon::_pMuzzleInFront() const {
    return _pMuzzlePosition() + _muzzleTrans->Forward() * UNAIMED_DISTANCE;
}

// The result is true even if no shot leaves, as only READY fires at once. During a burst the call
// still changes the target, so the remaining shots go to the new one. A pending delayed shot is
// given up in favour of this one.
bool Weapon::TryFireAtTransform(Ref<Transform> target, Vector3 offset) {
    _doDelayedFire = false;
    _targetType = eTargetType::TRANSFORM;
    _targetTransform = target;
    _targetTransformOffset = offset + RandomWithin(SHOT_OFFSET_RANDOM);
    // A running burst keeps its count, or a call in every frame would make it endless.
    if (_state != eState::CYCLING) {
        _shotsToFire = _burstFireCount;
    }
    if (_state == eState::READY) {
        Fire();
    }
    return true;
}

bool Weapon::TryDelayedUnaimedFire() {
    // The state stays READY during the delay, so the flag is tested as well. Without it, repeated
    // calls would keep putting the shot off.
    if (_state != eState::READY || _doDelayedFire) {
        return false;
    }
    _shotsToFire = _burstFireCount;
    _doDelayedFire = true;
    _targetType = eTargetType::UNAIMED;
    _delayedFireTime = Time::Now() + DELAYED_FIRE_DELAY;
    return true;
}

void Weapon::OnFrame() {
    if (_state == eState::READY && _doDelayedFire && Time::Now() >= _delayedFireTime) {
        _doDelayedFire = false;
        Fire();
    } else if (_state == eState::CYCLING) {
        UpdateCycling();
    } else if (_pIsWaiting() && _stateTimer <= 0 && _triggerWasReleasedAfterShot) {
        SetState(eState::READY);
    }
    // Lowered after the state is handled, so a shot fired above has already used up this frame's
    // time when cycling is next updated.
    if (_stateTimer > 0) {
        _stateTimer -= Time::Delta();
    }
}

void Weapon::UpdateCycling() {
    // Fire has already taken off the shot just made: a burst of 3 leaves 2, 1 and 0, and ends when
    // the third cycle runs out. A gun that can stop also ends at the first cycle to run out after
    // a release.
    const bool isBurstOver = _shotsToFire < 1 || (_canStopBurst && _triggerWasReleasedAfterShot);
    if (_stateTimer > 0) {
        const float recoilTime = std::min(MAX_RECOIL_TIME, _cycleDuration);
        const float sinceShot = _cycleDuration - _stateTimer;
        // The kick is strongest just after the shot and fades evenly. With a cycle of 0.5 the
        // recoil time is 0.2, so 0.05 after the shot it stands at 0.75. At the very moment of the
        // shot it is still 0.
        _recoilNormalisedAmount = sinceShot > 0 ? 1 - Math::Clamp01(sinceShot / recoilTime) : 0;
    } else if (isBurstOver) {
        SetState(eState::WAITING_AFTER_BURST);
        _recoilNormalisedAmount = 0;
    } else {
        Fire();
    }
    // This also runs in the frame that ends the burst, when the amount is 0, so the gun comes to
    // rest at its default angles.
    GetTransform().SetLocalRotation(
        Math::Lerp(Math::Euler(_defaultAngles), Math::Euler(_recoilAngles), _recoilNormalisedAmount));
}

// The target and the muzzle are read anew for each shot, so a burst follows a target that moves.
// With a null target the shot goes straight ahead.
void Weapon::Fire() {
    const bool isAimed = _targetType == eTargetType::TRANSFORM && _targetTransform;
    const Vector3 aim = isAimed ? _targetTransform->Position() + _targetTransformOffset : _pMuzzleInFront();
    for (const Ref<ParticleSystem>& flare : _muzzleFlareParticles) {
        flare->Emit(1);
    }
    if (_shellCasingParticle) {
        _shellCasingParticle->Emit(1);
    }
    // CYCLING leaves the record of hits alone, so one hit counts for the whole burst.
    SetState(eState::CYCLING);
    _lastFireTime = Time::Now();
    _recoilNormalisedAmount = 0;
    // Cleared by each shot, so only a release after the latest one counts.
    _triggerWasReleasedAfterShot = false;

    // The spread is applied in the frame of the aimed direction, as a separate turn for each shot.
    // It comes on top of the random shift that the aim point already has.
    const Quaternion heading =
        Math::LookRotation(aim - _pMuzzlePosition()) * Math::Euler(RandomWithin(_accuracySpread));
    CastBullet({_pMuzzlePosition(), heading * Axis::FORWARD});
    --_shotsToFire;
    SoundFacade::_pInstance()->PlayOneShotSFX(_soundNameFire, GetTransform().Position());
}

// The two world layers are always in, so ground and walls stop every bullet. A layer left out is
// passed through: a gun that cannot shoot enemies fires past them at what lies behind.
LayerMask Weapon::BulletLayers() const {
    LayerMask mask = LayerMask::Of({GlobalDefines::LAYER_RUNNABLESURFACE, GlobalDefines::LAYER_WORLDCOLLIDABLE});
    mask.bits |= _canShootEnemy ? 1u << GlobalDefines::LAYER_ENEMY : 0;
    mask.bits |= _canShootPlayer ? 1u << GlobalDefines::LAYER_PLAYER : 0;
    mask.bits |= _canShootDestructable ? 1u << GlobalDefines::LAYER_DESTRUCTABLE : 0;
    return mask;
}

bool Weapon::CastBullet(const Ray& ray) {
    // Short straight ahead, so that she cannot kill what is still off the screen.
    const float angle = Math::Angle(ray.direction, Axis::RIGHT);
    // Straight along the run gives 12, 22.5 degrees gives 21, and 45 degrees gives 30.
    const float range = Math::Lerp(BULLET_TRAVEL_DISTANCE_MIN, BULLET_TRAVEL_DISTANCE_MAX, angle / FULL_RANGE_ANGLE);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, range, BulletLayers());
    if (hit) {
        // A hit fills only the references that suit what was struck, so those of the hit before
        // must be cleared first.
        LastHit::Reset();
        LastHit::_raycastHit = *hit;
        OnBulletHit(ray.origin, *hit);
    } else {
        ProjectileEffectsManager::_pInstance()->BulletNoHit(ray.origin, ray.PointAt(range), _projectileType);
    }
    return hit.has_value();
}

// Each branch fills in LastHit before it tells the struck object, so code that runs in response
// can read the current hit.
void Weapon::OnBulletHit(Vector3 start, const RaycastHit& hit) {
    ProjectileEffectsManager& effects = *ProjectileEffectsManager::_pInstance();
    const SceneObject& struck = hit.collider->Owner();
    switch (struck.Layer()) {
    // A hit on the player is not counted as a target hit, so such a burst still reads as complete
    // without one.
    case GlobalDefines::LAYER_PLAYER:
        LastHit::_hitType = LastHit::eHitType::PLAYER;
        effects.BulletHitPlayer(start, hit.point, hit.normal, eProjectileType::PLAYER_HIT);
        Player::_pInstance()->BulletContact(hit.point, hit.normal, _bulletDamage);
        break;
    case GlobalDefines::LAYER_DESTRUCTABLE:
        LastHit::_hitType = LastHit::eHitType::DESTRUCTABLE;
        effects.BulletHitGeometry(start, hit, eProjectileType::ENEMY_HIT);
        // One bullet is enough, whatever its damage. The component is used without a test, so
        // whatever is on this layer must have one to be found.
        struck.GetComponentInParent<Destructable>()->Destroy();
        _hasHitATargetThisBurst = true;
        break;
    case GlobalDefines::LAYER_ENEMY:
        LastHit::_hitType = LastHit::eHitType::ENEMY;
        LastHit::_hitEnemy = struck.GetComponentInParent<Enemy>();
        effects.BulletHitEnemy(start, hit.point, hit.normal, eProjectileType::ENEMY_HIT);
        // A collider on this layer with no Enemy to be found still shows the effects and counts as
        // a hit, but nothing takes the damage.
        if (LastHit::_hitEnemy) {
            LastHit::_hitEnemy->BulletContact(hit.point, hit.normal, _bulletDamage);
        }
        _hasHitATargetThisBurst = true;
        break;
    default:
        LastHit::_hitType = LastHit::eHitType::WORLD;
        effects.BulletHitGeometry(start, hit, _projectileType);
        HitWorld(hit);
    }
}

// The trail and the hole are already made. This adds the response of the thing struck, from the
// most particular to the plainest: a surface, then a dynamic object, then plain concrete.
void Weapon::HitWorld(const RaycastHit& hit) {
    const SceneObject& struck = hit.collider->Owner();
    LastHit::_hitSurface = struck.GetComponent<LevelSurface>();
    if (LastHit::_hitSurface) {
        LastHit::_hitSurface->OnShot(hit.point, hit.normal);
        return;
    }
    // A runnable surface without a LevelSurface gets no more than its trail and hole.
    if (struck.Layer() != GlobalDefines::LAYER_WORLDCOLLIDABLE) {
        return;
    }
    LastHit::_hitDynamicObject = struck.GetComponentInParent<LevelDynamicObject>();
    if (LastHit::_hitDynamicObject) {
        LastHit::_hitDynamicObject->BulletContact(hit.point, hit.normal);
        return;
    }
    const auto concrete = ProjectileEffectsManager::eHitParticleType::CONCRETE;
    ProjectileEffectsManager::_pInstance()->MakeParticleOfType(concrete, hit.point, hit.normal);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_BULLET_HIT_CONCRETE, hit.point);
}
