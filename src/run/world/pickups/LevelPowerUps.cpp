/*
 * Connects each power-up pick-up to the effect it starts on the player. Spawning reports to the
 * analytics that it was shown; collecting it tells the missions and the analytics, then calls
 * `StartEffect`, which each kind implements as one call on the player.
 */
#include "run/world/pickups/LevelPowerUps.h"

#include "meta/missions/MetaMissionManager.h"
#include "run/heroine/Player.h"
#include "services/analytics/ProjectAnalyticsFacade.h"

ENGINE_DESCRIBE(LevelPowerUpBase, type) {}

// A new power-up kind needs a case here. Without one it maps to `NULL_`, which the pool's spawn
// rule takes for an ordinary pick-up and lets appear without looking at the lock.
MetaPowerUp::EType LevelPowerUpBase::PowerUpTypeOf(eType type) {
    switch (type) {
    case eType::ARMOUR:
        return MetaPowerUp::EType::SHEILD;
    case eType::DOUBLE_SCORE:
        return MetaPowerUp::EType::DOUBLE;
    case eType::HELICOPTER:
        return MetaPowerUp::EType::HELICOPTER;
    case eType::MAGNET:
        return MetaPowerUp::EType::MAGNET;
    default:
        return MetaPowerUp::EType::NULL_;
    }
}

void LevelPowerUpBase::Spawn(Vector3 position) {
    LevelPickUp::Spawn(position);
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionPowerUpShown(_pType());
    }
}

void LevelPowerUpBase::OnCollected() {
    MetaMissionManager::OnPowerUpCollected(PowerUpTypeOf(_pType()), 1);
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionPowerUpCollected(_pType());
    }
    // Needs a living player. `CheckForPlayerCollision` has found one before it collects, and any
    // other caller of `SetCollected` must see to that itself.
    StartEffect(*Player::_pInstance());
}

ENGINE_DESCRIBE(LevelPowerUpMagnet, type) {}

void LevelPowerUpMagnet::StartEffect(Player& player) {
    player.OnMagnetPowerUp();
}

ENGINE_DESCRIBE(LevelPowerUpDoubleScore, type) {}

void LevelPowerUpDoubleScore::StartEffect(Player& player) {
    player.OnDoubleScorePowerUp();
}

ENGINE_DESCRIBE(LevelPowerUpArmour, type) {}

void LevelPowerUpArmour::StartEffect(Player& player) {
    player.OnTimeBasedArmourPowerUp();
}

ENGINE_DESCRIBE(LevelPowerUpHelicopter, type) {}

void LevelPowerUpHelicopter::StartEffect(Player& player) {
    player.OnHelicopterPowerUp(Helicopter::ePlayerMode::EXTEND_ROPE);
}
