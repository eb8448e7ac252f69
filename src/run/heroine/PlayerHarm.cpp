// What hurts the heroine, what protects her, and her death.

#include "engine/physics/Collider.h"
#include "foundation/GlobalDefines.h"
#include "inrun_ui/hud/HUDBlackFade.h"
#include "inrun_ui/hud/HUDReticule.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "run/GameController.h"
#include "run/heroine/Player.h"
#include "run/hostiles/hazards/Drone.h"
#include "run/hostiles/hazards/Missile.h"
#include "run/score/ScoreManager.h"
#include "run/world/obstacles/LevelObstacle.h"
#include "run/world/surfaces/LevelSurface.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "shell/state/GameStateController.h"

namespace {

/// From her death until the revive is offered.
constexpr float RESPAWN_DELAY = 3;
// Counted back from `_respawnTime`. With the delay of 3, a death at time 10 starts the fade after
// 12 and makes the revive due after 13.
constexpr float DEATH_FADE_TIME = 1;

void PlaySound(const char* group, Vector3 position) {
    SoundFacade::_pInstance()->PlayOneShotSFX(group, position);
}

// A running tutorial deals with the failure itself, so the game state moves to the revive screen
// only outside it.
void OfferRevive() {
    const auto tutorial = ActionPhaseFTUEController::_pInstance();
    if (tutorial && ActionPhaseFTUEController::_pIsGameFTUEActive()) {
        tutorial->OnFTUEFail();
    } else {
        GameStateController::SetGameState(GameStateController::eGameState::SCREEN_REVIVE);
    }
}

} // namespace

// Sorts the hit by the layer of what touched her. Drones and missiles go through `TakeHit`, so
// armour can absorb them, and they explode whether it did or not. The death hazard has its own
// route, which never asks for armour.
void Player::OnTriggerEnter(Collider& other) {
    switch (other.Owner().Layer()) {
    case GlobalDefines::LAYER_DRONE:
        TakeHit(Axis::LEFT, EDeathReason::DRONE);
        other.Owner().GetComponentInParent<Drone>()->SetExploded();
        break;
    case GlobalDefines::LAYER_MISSILE:
        TakeHit(Axis::LEFT, EDeathReason::MISSILE);
        other.Owner().GetComponentInParent<Missile>()->SetExploded(true);
        break;
    case GlobalDefines::LAYER_DEATHHAZARD:
        TouchDeathHazard();
        break;
    default:
        break;
    }
}

// Bullets count only in the `ALIVE` state, so neither a helicopter ride nor a dead body reacts to
// them. The surface normal is negated to give the direction that `ChooseDeath` later reads.
void Player::BulletContact(Vector3 /*position*/, Vector3 normal, float /*damage*/) {
    if (_state == eState::ALIVE) {
        PlaySound(GlobalDefines::SOUNDGROUP_SCREAM, _pPosition3D());
        TakeHit(-normal, EDeathReason::SHOT);
    }
}

void Player::TakeHit(Vector3 direction, EDeathReason reason) {
    if (!UseArmourPowerUp()) {
        OnDeath(direction, reason);
    }
}

bool Player::UseArmourPowerUp() {
    // The short circuit keeps the one-hit armour: while the timer runs, the exchange is never
    // evaluated. Otherwise the exchange reads and clears the flag in one go, so one hit spends it
    // and the next gets false.
    return _pHasTimeBasedArmourPowerUp() || std::exchange(_hasOneHitArmourPowerUp, false);
}

// Only the fall ability helps here, and it is spent by the first touch. With it she stays in her
// present state and the helicopter is sent for her; without it she dies, even with armour on.
void Player::TouchDeathHazard() {
    if (!std::exchange(_hasFallSurviveAbility, false)) {
        OnDeath(Axis::LEFT, EDeathReason::FALL);
        return;
    }
    const Ref<Helicopter> helicopter = Helicopter::_pInstance();
    // A helicopter that is tracking her takes no other order.
    if (helicopter->_pIsTrackingPlayer()) {
        helicopter->Reset();
    }
    // The power-up has no duration until it is bought, and the rope needs time to lift her out.
    float rideTime = helicopter->_reviveRideTime;
    if (!MetaPowerUpManager::IsPowerUpLocked(MetaPowerUp::EType::HELICOPTER)) {
        // The longer time wins. If the revive ride time were 5 and the bought duration 3, the ride
        // would last 5; with a duration of 8 it would last 8.
        rideTime = std::max(rideTime, MetaPowerUpManager::GetPowerUpDuration(MetaPowerUp::EType::HELICOPTER));
    }
    helicopter->Activate(Helicopter::eFlyMode::NORMAL, Helicopter::ePlayerMode::EXTEND_ROPE, _position3D, rideTime);
}

// Called when her path ends in a collision, with the velocity she had before it. `MoveSim`
// supplies the reason, and only `DYNAMIC_OBSTACLE` can be survived; any other reason leads
// straight to `OnDeath`.
void Player::HitWall(Vector2 velocityBefore) {
    const EDeathReason reason = _moveSim._pDeathReason();
    if (reason == EDeathReason::DYNAMIC_OBSTACLE) {
        const Ref<LevelRunnableSurface> surface = _moveSim._pDeathSurface();
        // The obstacle hears of the hit before survival is decided, so it reacts in both cases.
        // The surface may be null or belong to no obstacle, and survival is still tried then.
        if (const auto obstacle = surface ? surface->Owner().GetComponentInParent<LevelObstacle>() : nullptr) {
            obstacle->OnPlayerHit();
        }
        if (SurviveMovingObstacle()) {
            // She gets her earlier speed back before the path is worked out anew, and the return
            // keeps her from reaching `OnDeath` below.
            _velocity2D = velocityBefore;
            Recalculate(eLaneSwap::ALLOWED);
            return;
        }
    }
    OnDeath(Axis::LEFT, reason);
}

// Armour is tried first, so a hit that it takes starts no stumble. Without armour the first hit
// starts the stumble timer, and a second hit while that timer still runs is fatal.
bool Player::SurviveMovingObstacle() {
    if (UseArmourPowerUp()) {
        return true;
    }
    const Ref<GameController> game = GameController::_pInstance();
    if (!game->_useStumbleMechanic || _pIsStumbling()) {
        return false;
    }
    _stumbleTimer = game->_stumbleTime;
    return true;
}

void Player::OnDeath(Vector3 direction, EDeathReason reason) {
    OnPlayerDeath.Raise();
    if (_pIsInHelicopter()) {
        return;
    }
    // Keeps a second hit from restarting the respawn clock or replacing the first death's reason
    // and direction.
    if (_pIsDead()) {
        Log::Warning("[Player] OnDeath: Already dead");
        return;
    }
    _state = eState::DEAD;
    _deathDirection = direction;
    _deathReason = reason;
    // Cleared together with setting the new time, so that `DeadStep` can make one offer for this
    // death.
    _hasHandledRespawn = false;
    _respawnTime = Time::Now() + RESPAWN_DELAY;
    _hasOneHitArmourPowerUp = false;
    _armourPowerUpTimer = 0;
    // The target has to go first: `FeedReticule` then finds none and clears the reticule, which
    // would otherwise stay locked on.
    ClearTarget();
    FeedReticule();

    if (BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        MetaMissionManager::OnPlayerDeath(1, ScoreManager::_pCurrentRun()._pDistance());
    }
    if (reason == EDeathReason::OBSTACLE) {
        PlayLandingSound(_pPosition3D());
    }
    PlaySound(GlobalDefines::SOUNDGROUP_SCREAM, _pPosition3D());
}

void Player::PlayLandingSound(Vector3 position) const {
    if (const Ref<LevelRunnableSurface> surface = _pRunnableSurface()) {
        surface->OnLand(position);
    } else {
        // Her path may end on no surface at all, and concrete stands in for it.
        PlaySound(GlobalDefines::SOUNDGROUP_LAND_CONCRETE, position);
    }
}

// While `FollowPath` returns true nothing further down runs, so the fade and the offer wait for it
// even if `_respawnTime` has already passed.
void Player::DeadStep() {
    if (FollowPath()) {
        return;
    }
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->EnableActionAnimating(false);
    }
    const Ref<HUDBlackFade> fade = HUDBlackFade::_pInstance();
    if (fade && Time::Now() > _respawnTime - DEATH_FADE_TIME) {
        fade->FadeToBlack(DEATH_FADE_TIME);
    }
    // The time test stays true from here on, so the flag is what limits the offer to one per
    // death.
    if (!_hasHandledRespawn && Time::Now() > _respawnTime) {
        _hasHandledRespawn = true;
        OfferRevive();
    }
}
