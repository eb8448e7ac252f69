// The heroine's automatic aim, and her trigger finger.

#include "engine/physics/Physics.h"
#include "inrun_ui/hud/HUDReticule.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "run/combat/IShootable.h"
#include "run/combat/Weapon.h"
#include "run/heroine/Player.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/score/ScoreManager.h"
#include "shell/startup/RunFromMain.h"

namespace {

/// Where she aims when there is nothing to aim at.
constexpr Vector3 STRAIGHT_AHEAD{10, 0, 0};

/// A tie goes to the destructable.
Ref<IShootable> FindBestTarget() {
    const Ref<IShootable> destructable = DestructableManager::_pInstance()->GetBestPlayerTarget();
    const Ref<IShootable> enemy = EnemyManager::_pInstance()->GetBestPlayerTarget();
    // Without a destructable the enemy is returned even when it is null, so a null result means
    // that neither manager has a target. The comparison is strict: priorities 3 and 3 keep the
    // destructable, 4 against 3 picks the enemy.
    if (!destructable || (enemy && enemy->GetTargetPriority() > destructable->GetTargetPriority())) {
        return enemy;
    }
    return destructable;
}

} // namespace

Vector3 Player::_pRightHandTargetPosition() const {
    return _rightHandTargetTransform ? _rightHandTargetTransform->Position() : _pShootAtTarget() + STRAIGHT_AHEAD;
}

// Needs a weapon, since the ray starts at its muzzle. The ray is only as long as the way to the
// target, so world geometry behind the target does not block the view.
bool Player::HasLOSToShootable(IShootable& shootable) const {
    const Vector3 muzzle = _rightHandWeapon->_pMuzzlePosition();
    const Vector3 toTarget = shootable.GetShootAtTransform()->Position() - muzzle;
    return !Physics::Raycast({muzzle, toTarget}, glm::length(toTarget), _LOSWorldMask);
}

// The order matters: the target is chosen first, the trigger then works on it, and the laser is
// set last so that it reflects a shot begun in this step. Blocked control drops the target and
// leaves the trigger alone; with no weapon nothing is tracked.
void Player::DoTargetingAndShooting() {
    if (_isControlBlocked) {
        ClearTarget();
    } else if (_rightHandWeapon) {
        TrackTarget(FindBestTarget());
        WorkTrigger();
        if (BraskoEngine::RunFromMain::_pDidRunFromMain() && _rightHandWeapon->_pBurstCompleteWithoutHit()) {
            ScoreManager::EndKillStreak();
        }
        _rightHandWeapon->_pLaserOn(!_rightHandWeapon->_pIsFiring() && _pHasRightHandTarget());
    }
    // Only now, so that a press and release between two steps still fires.
    if (_isFireReleased) {
        _isFirePressed = false;
    }
}

// Keeps two clocks for the lock, one adding up physics steps and one remembering the unscaled
// moment of acquisition; `FeedReticule` picks between them. Both restart when the target changes,
// a change to null included.
void Player::TrackTarget(Ref<IShootable> target) {
    if (target == _rightHandTarget) {
        _rightHandTargetTime += Time::STEP;
    } else {
        _rightHandTarget = target;
        _rightHandTargetTime = 0;
        _rightHandTargetAcquiredTime = Time::UnscaledNow();
    }
    _rightHandTargetTransform = target ? target->GetShootAtTransform() : nullptr;

    // The exchange stores the new result and hands back the old one, so `OnAcquireLOS` is called
    // when sight is gained and not on every step that it lasts.
    const bool hadLOS = std::exchange(_hasLOS, target && HasLOSToShootable(*target));
    if (_hasLOS && !hadLOS) {
        target->OnAcquireLOS();
    }
}

// Relies on `TrackTarget` having just set the target and its transform together. A held trigger
// without a target still fires, through the weapon's delayed unaimed shot.
void Player::WorkTrigger() {
    if (!_isFirePressed) {
        _rightHandWeapon->OnTriggerRelease();
    } else if (_rightHandTarget) {
        _didShootThisFrame = _rightHandWeapon->TryFireAtTransform(_rightHandTargetTransform, {});
    } else {
        _didShootThisFrame = _rightHandWeapon->TryDelayedUnaimedFire();
    }
}

// The clocks can stay as they are, because the next real target differs from null and
// `TrackTarget` restarts them.
void Player::ClearTarget() {
    _rightHandTarget = nullptr;
    _rightHandTargetTransform = nullptr;
}

// Example for the lock time: with time at half speed, two real seconds after acquisition the step
// clock has about 1, while the unscaled one gives 2.
void Player::FeedReticule() const {
    const Ref<HUDReticule> reticule = HUDReticule::_pInstance();
    if (!reticule) {
        return;
    }
    if (!_rightHandTarget) {
        reticule->ClearTarget();
        return;
    }
    // The tutorial slows time down, and the lock must not slow with it.
    const float lockTime = ActionPhaseFTUEController::_pIsGameFTUEActive()
                               ? Time::UnscaledNow() - _rightHandTargetAcquiredTime
                               : _rightHandTargetTime;
    reticule->SetTarget(_rightHandTarget->GetNormalisedScreenPosition(), _hasLOS, lockTime, _rightHandWeapon,
                        _rightHandTarget->CanInjurePlayer(), _rightHandTarget->GetHealth(),
                        _rightHandTarget->GetMaxHealth());
}
