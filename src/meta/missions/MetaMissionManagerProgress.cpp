/*
 * Turns reports from the run and events from the meta-game into mission progress. Each handler
 * names a mission type, and ForEachMission finds the missions in progress of that type across the
 * narrative, the daily slots and the achievements. Count then adds an amount, Complete finishes
 * the mission outright, and handlers with an extra condition pass their own visitor.
 * ResetOneRunMissionValues clears the counts between runs.
 */
#include "meta/missions/MetaMissionManager.h"

#include "meta/heroines/MetaKyrelManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/heroine/Player.h"
#include "run/score/ScoreManager.h"

namespace {

using enum MetaMission::eType;

/// The heroine also reports the tiny hops of running along the ground, which are not time in the air.
constexpr float SHORTEST_AIR_TIME = 0.1f;
constexpr int VETERAN_RANK = 25;

// Covers empty daily slots and a missing narrative mission, so visitors never receive null.
bool IsInProgressAs(const MetaMission* mission, MetaMission::eType type) {
    return mission != nullptr && mission->_pType() == type && mission->_pIsInProgress();
}

// A mission whose power-up is NULL_ accepts every type.
bool AcceptsPowerUp(const MetaMission& mission, MetaPowerUp::EType powerUpType) {
    return mission._pPowerUpType() == powerUpType || mission._pPowerUpType() == MetaPowerUp::EType::NULL_;
}

// Takes the mission's type, not a collected one. NULL_ is satisfied by any of the four effects; a
// type without a case is logged and counts as not held.
bool HoldsPowerUp(const Player& player, MetaPowerUp::EType powerUpType) {
    switch (powerUpType) {
    case MetaPowerUp::EType::NULL_:
        return player._pIsInHelicopter() || player._pHasArmourPowerUp() || player._pHasMagnetPowerUp() ||
               player._pHasDoubleScorePowerUp();
    case MetaPowerUp::EType::HELICOPTER:
        return player._pIsInHelicopter();
    case MetaPowerUp::EType::SHEILD:
        return player._pHasArmourPowerUp();
    case MetaPowerUp::EType::MAGNET:
        return player._pHasMagnetPowerUp();
    case MetaPowerUp::EType::DOUBLE:
        return player._pHasDoubleScorePowerUp();
    }
    Log::Error("[MetaMissionManager] OnDistanceAdded: Unexpeced mission power-up type: {}", EnumName(powerUpType));
    return false;
}

} // namespace

// The header only declares this template, so calls to it have to stay in this source file. The
// state is tested right before each visit, so a mission completed by an earlier call receives
// nothing more.
template <class Visit>
void MetaMissionManager::ForEachMission(MetaMission::eType type, Visit visit) {
    // These spans view the live lists without copying, so a visitor must not resize the
    // achievement list.
    const std::span<const Ref<MetaMission>> lists[] = {
        {&_activeMission, 1}, _activeDailyMissions, _achievementMissions};
    for (const auto& list : lists) {
        for (const Ref<MetaMission>& mission : list) {
            if (IsInProgressAs(mission, type)) {
                visit(*mission);
            }
        }
    }
}

// The amount is a step to add, not a new total; callers that pass totals would count the same
// progress again and again.
void MetaMissionManager::Count(MetaMission::eType type, float amount) {
    ForEachMission(type, [amount](MetaMission& mission) { mission.AddToCount(amount); });
}

void MetaMissionManager::Complete(MetaMission::eType type) {
    ForEachMission(type, [](MetaMission& mission) { mission.OnMissionComplete(); });
}

void MetaMissionManager::OnCameraDestroyed(int count) {
    Count(DESTROY_X_CAMERAS, count);
}

void MetaMissionManager::OnCrateDestroyed(int count) {
    Count(DESTROY_X_CRATES, count);
}

void MetaMissionManager::OnBarrelDestroyed(int count) {
    Count(DESTROY_X_BARRELS, count);
}

void MetaMissionManager::OnZelphorCollected(int count) {
    Count(COLLECT_X_ZELPHORS, count);
}

void MetaMissionManager::OnExplosiveCollected(int count) {
    Count(COLLECT_X_EXPLOSIVES, count);
}

void MetaMissionManager::OnRedBinderCollected(int count) {
    Count(COLLECT_X_RED_BINDERS, count);
}

void MetaMissionManager::OnPackageCollected(int count) {
    Count(COLLECT_X_PACKAGES2, count);
}

void MetaMissionManager::OnPlayerJumped(int count) {
    Count(JUMP_X_TIMES, count);
}

void MetaMissionManager::OnPlayerDoubleJumped(int count) {
    Count(DOUBLE_JUMP_X_TIMES, count);
}

void MetaMissionManager::OnCoinStreaks(int count) {
    Count(COLLECT_X_COIN_STREAKS, count);
}

void MetaMissionManager::OnObstacleHit(int count) {
    Count(BUMP_X_OBSTACLES, count);
}

void MetaMissionManager::OnEnemyKilled(int count, eEnemyType enemyType) {
    // One report serves both kinds of mission: two kills add 2 to each general mission, and 2 to a
    // typed one only if the enemy type matches.
    Count(KILL_X_ENEMIES, count);
    ForEachMission(KILL_X_ENEMIES_OF_TYPE, [=](MetaMission& mission) {
        if (mission._pEnemyType() == enemyType) {
            mission.AddToCount(count);
        }
    });
}

void MetaMissionManager::OnPlayerLand(float secondsInAir) {
    // A hop of 0.05 seconds is dropped, while a jump of 0.8 adds 0.8. Without the bound, running
    // along the ground would slowly fill these missions.
    if (secondsInAir >= SHORTEST_AIR_TIME) {
        Count(SPEND_X_SECS_IN_AIR, secondsInAir);
    }
}

void MetaMissionManager::OnScoreAdded(float score) {
    Count(GET_SCORE_X, score);
}

void MetaMissionManager::OnDistanceAdded(float metres) {
    Count(RUN_X_METERS, metres);
    ForEachMission(RUN_X_METERS_WITH_Y_POWERUP, [=](MetaMission& mission) {
        // Looked up inside the visitor, so the player is needed only while such a mission is in
        // progress. Without a player no metres are added.
        const Ref<Player> player = Player::_pInstance();
        if (player && HoldsPowerUp(*player, mission._pPowerUpType())) {
            mission.AddToCount(metres);
        }
    });
}

void MetaMissionManager::OnPlayerDeath(int count, float distanceRun) {
    Count(DIE_X_TIMES, count);
    ForEachMission(DIE_BETWEEN_X_Y, [=](MetaMission& mission) {
        const Vector2 window = mission._pDistanceRange();
        // Both ends belong to the window: with 500 to 600, a death at exactly 600 completes the
        // mission and one at 601 does not. The number of deaths plays no part here.
        if (distanceRun >= window.x && distanceRun <= window.y) {
            mission.OnMissionComplete();
        }
    });
}

void MetaMissionManager::OnPowerUpCollected(MetaPowerUp::EType powerUpType, int count) {
    ForEachMission(COLLECT_X_POWERUP_Y_TIMES, [=](MetaMission& mission) {
        if (AcceptsPowerUp(mission, powerUpType)) {
            mission.AddToCount(count);
        }
    });
}

void MetaMissionManager::OnCoinsCollected(int count, bool withMagnet) {
    Count(COLLECT_X_COINS, count);
    // Magnet coins count twice over, in different missions: 5 of them add 5 to the general type
    // and 5 to the magnet type.
    if (withMagnet) {
        Count(COLLECT_X_COINS_WITH_MAGNET, count);
    }
}

void MetaMissionManager::OnBadGuyCaught() {
    Complete(CATCH_BAD_GUY);
}

void MetaMissionManager::OnHelicopterKilled() {
    Complete(KILL_HELICOPTER);
}

void MetaMissionManager::OnRunEndedWithGameOver() {
    Count(RUN_X_TIMES, 1);
}

// The category is ignored, so a briefcase of any kind completes the mission.
void MetaMissionManager::OnWeaponBriefcaseOpened(MetaWeaponCategory::eType /*categoryType*/) {
    Complete(OPEN_A_WEAPON_BRIEFCASE);
}

void MetaMissionManager::ResetOneRunMissionValues() {
    // The narrative mission is zeroed without a look at its state or time period, unlike the lists
    // below, which go through ResetOneRunMissionProgress.
    if (_activeMission) {
        _activeMission->ZeroProgress();
    }
    std::ranges::for_each(_activeDailyMissions, ResetOneRunMissionProgress);
    std::ranges::for_each(_achievementMissions, ResetOneRunMissionProgress);
}

// Accepts empty slots, as the shared test rejects null.
bool MetaMissionManager::AnyMissionsActiveOfType(MetaMission::eType type) {
    const auto isWanted = [type](const MetaMission* mission) { return IsInProgressAs(mission, type); };
    return isWanted(_activeMission) || std::ranges::any_of(_activeDailyMissions, isWanted);
}

void MetaMissionManager::ResetOneRunMissionProgress(Ref<MetaMission> mission) {
    // Finished missions keep their values, and so do those that collect over more than one run.
    if (mission && mission->_pIsInProgress() && mission->_pTimePeriod() == MetaMission::eTimePeriod::ONE_RUN) {
        mission->ZeroProgress();
    }
}

// Called as the last step of Initialise, when all lists are filled, so each handler below can rely
// on them. The handlers above are called directly instead.
void MetaMissionManager::SubscribeToProgress() {
    MetaFeatureManager::_OnFeatureUnlocked.Subscribe(&OnFeatureUnlocked);
    MetaKyrelManager::_OnKyrelUnlocked.Subscribe(&OnKyrelUnlocked);
    MetaKyrelManager::_OnKyrelRankedUp.Subscribe(&OnKyrelRankedUp);
    MetaWeaponManager::_OnWeaponUnlocked.Subscribe(&OnWeaponUnlocked);
    MetaWeaponManager::_OnWeaponUpgraded.Subscribe(&OnWeaponUpgraded);
    MetaPowerUpManager::_OnPowerUpUnlocked.Subscribe(&OnPowerUpUnlocked);
    MetaPowerUpManager::_OnPowerUpUpgraded.Subscribe(&OnPowerUpUpgraded);
    ScoreManager::_OnPlayerLevelUp.Subscribe(&OnPlayerLevelUp);
}

void MetaMissionManager::OnKyrelUnlocked(MetaKyrel::eType /*kyrelType*/) {
    Count(UNLOCK_X_KYRELS, 1);
}

void MetaMissionManager::OnKyrelRankedUp(MetaKyrel::eType kyrelType) {
    const Ref<MetaKyrel> kyrel = MetaKyrelManager::GetKyrelFromType(kyrelType);
    // An exact match counts each heroine once: the step from 24 to 25 adds 1, and later ranks add
    // nothing. A test for at least 25 would count her again at 26.
    if (kyrel && kyrel->_pRank() == VETERAN_RANK) {
        Count(RANK_25_X_KYRELS, 1);
    }
}

// A single unlock can serve three kinds of mission: the specific power-up, any power-up, and all
// of them.
void MetaMissionManager::OnPowerUpUnlocked(MetaPowerUp::EType powerUpType) {
    ForEachMission(UNLOCK_X_POWER_UP, [=](MetaMission& mission) {
        if (AcceptsPowerUp(mission, powerUpType)) {
            mission.OnMissionComplete();
        }
    });
    Complete(UNLOCK_ANY_POWER_UP);
    // Asked after the unlock, this is true only when the last one has gone. It relies on the
    // manager already counting the new power-up when it raises the event.
    if (!MetaPowerUpManager::IsAnyPowerUpUnlockable()) {
        Complete(UNLOCK_ALL_POWER_UPS);
    }
}

void MetaMissionManager::OnPowerUpUpgraded(MetaPowerUp::EType /*powerUpType*/) {
    Complete(UPGRADE_ANY_POWER_UP);
    // The same question as in CanCompleteMission, so a mission to max everything ends here or, if
    // it starts later, in the pre-completion check.
    if (!MetaPowerUpManager::IsAnyPowerUpUpgradable()) {
        Complete(MAX_ALL_POWER_UPS);
    }
}

void MetaMissionManager::OnWeaponUnlocked(MetaWeapon::eType /*weaponType*/, const PurchaseCost& /*cost*/) {
    Complete(UNLOCK_ANY_WEAPON);
    // The mission for any weapon ends at the first unlock, while this one adds 1 each time towards
    // its own target.
    Count(UNLOCK_X_WEAPONS, 1);
}

void MetaMissionManager::OnWeaponUpgraded(MetaWeapon::eType /*weaponType*/, const PurchaseCost& /*cost*/) {
    Complete(UPGRADE_ANY_WEAPON);
}

void MetaMissionManager::OnPlayerLevelUp() {
    ForEachMission(PLAYER_LEVEL_X, [](MetaMission& mission) {
        // At least, not equal: with a target of 10, a jump from level 9 to 11 still completes the
        // mission. This is the exact opposite of the test in CanCompleteMission.
        if (ScoreManager::_pPlayerLevel() >= mission._pPlayerLevel()) {
            mission.OnMissionComplete();
        }
    });
}
