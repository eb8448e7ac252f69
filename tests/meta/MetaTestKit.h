#pragma once

#include "engine/storage/Store.h"
#include "meta/boosts/MetaBoostManager.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "support/TestKit.h"

#include <functional>

/// Adds a record whose fields are given without their braces.
void AddRecord(const std::string& path, std::string_view type, std::string_view fields);
/// Starts the reward manager alone.
Ref<RewardManager> StartRewards();
/// Starts the rewards and the meta-game at ten o'clock on 2 March 2026, and leaves the game at headquarters.
void StartMetaGame();
/// Reaches the active mission's goal and claims it.
void FinishActiveMission();
/// Runs a start of the game in a process of its own: static managers start once a process.
void InNewProcess(const std::function<void()>& run);
