/*
 * Gives rewards by id and remembers which were received. `InitData` fills a map from id to record
 * and flag, and `LoadState` then reads the flags from `Store`. `GiveReward` looks the id up,
 * refuses a one-off that was received, hands the work to `RawGiveReward` and, if that succeeds,
 * calls `OnRewardReceived` to set the flag and tell listeners. `ChooseReward` only draws from a
 * set, by weight, among rewards that can still be given; it neither grants nor marks. Both
 * `GiveReward` and `ChooseReward` log and refuse calls made before initialisation.
 */
#include "meta/rewards/RewardManager.h"

#include "engine/storage/Store.h"
#include "frontend/world/PoseWorld.h"
#include "meta/MetaResources.h"
#include "meta/boosts/MetaBoostManager.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/score/ScoreManager.h"
#include "shell/state/GameStateController.h"

namespace {

Ref<MetaKyrel> FindKyrel(const RewardDefinition& reward) {
    const Ref<MetaKyrel> kyrel = MetaKyrelManager::GetKyrelFromType(reward._pKyrelType());
    if (!kyrel) {
        Log::Error("[RewardManager] RawGiveReward: Failed to find kyrel: {}", EnumName(reward._pKyrelType()));
    }
    return kyrel;
}

bool GiveTokens(const RewardDefinition& reward) {
    const Ref<MetaKyrel> kyrel = FindKyrel(reward);
    if (!kyrel) {
        return false;
    }
    if (!kyrel->_pIsLocked()) {
        Log::Warning("[RewardManager] RawGiveReward: Kyrel already unlocked: {}", EnumName(kyrel->_pType()));
        return false;
    }
    kyrel->AddShards(reward._pRewardItemAmount());
    return true;
}

// Unlike tokens, this still has a use once the kyrel is unlocked: it ranks it up. The amount
// counts only then; an unlock ignores it.
bool GiveKyrel(const RewardDefinition& reward) {
    const Ref<MetaKyrel> kyrel = FindKyrel(reward);
    if (!kyrel) {
        return false;
    }
    MetaKyrelManager::SetActiveKyrel(kyrel);
    if (kyrel->_pIsLocked()) {
        kyrel->Unlock(MetaKyrel::EUnlockType::TROPHY_ROAD, 0);
        GameStateController::SetGameState(GameStateController::eGameState::KYREL_UNLOCK);
    } else {
        kyrel->RankUp(reward._pRewardItemAmount());
        GameStateController::SetGameState(GameStateController::eGameState::KYREL_UPGRADE);
    }
    if (const Ref<PoseWorld> poseWorld = PoseWorld::_pInstance()) {
        poseWorld->Deactivate();
    }
    return true;
}

bool GiveWeapon(const RewardDefinition& reward, const PurchaseCost& rewardCost) {
    const Ref<MetaWeapon> weapon = MetaWeaponManager::GetWeaponFromType(reward._pWeaponType());
    if (!weapon) {
        Log::Error("[RewardManager] GiveReward: Failed to find weapon: {}", EnumName(reward._pWeaponType()));
        return false;
    }
    // The same reward can come more than once: the first unlocks the weapon and later ones upgrade
    // it.
    if (weapon->_pIsLocked()) {
        weapon->Unlock(rewardCost);
    } else if (weapon->_pCanUpgrade()) {
        weapon->Upgrade(rewardCost);
    } else {
        Log::Error("[RewardManager] GiveReward: Weapon can not be upgraded: {}", EnumName(weapon->_pType()));
    }
    return true;
}

/// Tokens for a heroine who is already recruited, or a weapon at its top level, would be drawn and then give nothing.
bool WouldGiveSomething(const RewardDefinition& reward) {
    // These tests repeat the conditions in `GiveTokens` and `GiveWeapon` and have to change with
    // them. The lookup is made directly, since `FindKyrel` would log an error for a reward that is
    // only being considered.
    switch (reward._pRewardItemType()) {
    case Rewards::ERewardItemType::TOKEN: {
        const Ref<MetaKyrel> kyrel = MetaKyrelManager::GetKyrelFromType(reward._pKyrelType());
        return kyrel && kyrel->_pIsLocked();
    }
    case Rewards::ERewardItemType::WEAPON: {
        const Ref<MetaWeapon> weapon = MetaWeaponManager::GetWeaponFromType(reward._pWeaponType());
        return weapon && (weapon->_pIsLocked() || weapon->_pCanUpgrade());
    }
    default:
        // A KYREL_UNLOCK ends here too, as `GiveKyrel` ranks up one that is already unlocked.
        return true;
    }
}

} // namespace

ENGINE_DESCRIBE(RewardManager, type) {}

void RewardManager::GiveReward(Rewards::ERewardSourceType source, const std::string& rewardId) {
    if (!CheckInitialized("GiveReward")) {
        return;
    }
    const Ref<RewardDefinition> reward = FindReward(rewardId);
    if (!reward) {
        Log::Error("[RewardManager] GiveReward: Failed to find reward: {}", rewardId);
    } else if (CheckNotUsedUp(reward) && RawGiveReward(reward, PurchaseCost::NULL_)) {
        OnRewardReceived(source, reward);
    }
}

// Gives without looking at or setting the received flag, which is left to the caller. The cost
// matters only to weapons.
bool RewardManager::RawGiveReward(Ref<RewardDefinition> reward, const PurchaseCost& rewardCost) {
    if (!reward) {
        Log::Error("[RewardManager] RawGiveReward: Null reward");
        return false;
    }
    switch (reward->_pRewardItemType()) {
    case Rewards::ERewardItemType::COIN:
        CurrencyManager::AddCoins(reward->_pRewardItemAmount());
        return true;
    case Rewards::ERewardItemType::GEM:
        CurrencyManager::AddGems(reward->_pRewardItemAmount());
        return true;
    case Rewards::ERewardItemType::TOKEN:
        return GiveTokens(*reward);
    case Rewards::ERewardItemType::BOOST:
        MetaBoostManager::GainBoost(reward->_pBoostType(), reward->_pRewardItemAmount());
        return true;
    case Rewards::ERewardItemType::WEAPON:
        return GiveWeapon(*reward, rewardCost);
    case Rewards::ERewardItemType::LEVEL_UP:
        ScoreManager::LevelUpPlayer();
        return true;
    case Rewards::ERewardItemType::FEATURE:
        MetaFeatureManager::UnlockFeature(reward->_pFeatureType());
        return true;
    case Rewards::ERewardItemType::KYREL_UNLOCK:
        return GiveKyrel(*reward);
    default:
        return false;
    }
}

void RewardManager::OnRewardReceived(Rewards::ERewardSourceType source, Ref<RewardDefinition> reward) {
    if (!CheckInCatalogue("OnRewardReceived", reward) || !CheckNotUsedUp(reward)) {
        return;
    }
    RewardState& state = _rewardStatesDict.at(reward->_pRewardId());
    if (!state.hasReceived) {
        state.hasReceived = true;
        SaveState(state);
    }
    // The flag is already set, so a listener that asks `IsRewardReceived` gets true.
    _OnRewardReceived.Raise(source, reward);
}

Ref<RewardDefinition> RewardManager::FindReward(const std::string& rewardId) const {
    const auto found = _rewardStatesDict.find(rewardId);
    return found != _rewardStatesDict.end() ? found->second.rewardDef : nullptr;
}

bool RewardManager::IsRewardReceived(Ref<RewardDefinition> reward) const {
    return CheckInCatalogue("IsRewardReceived", reward) && HasReceived(reward);
}

// The silent form of `IsRewardReceived`: null and unknown rewards simply count as not received.
bool RewardManager::HasReceived(Ref<RewardDefinition> reward) const {
    const auto found = reward ? _rewardStatesDict.find(reward->_pRewardId()) : _rewardStatesDict.end();
    return found != _rewardStatesDict.end() && found->second.hasReceived;
}

Ref<RewardDefinition> RewardManager::ChooseReward(Ref<RewardSet> rewardSet) const {
    if (!CheckInitialized("ChooseReward")) {
        return nullptr;
    }
    if (!rewardSet) {
        Log::Error("[RewardManager] ChooseReward: Null rewardSet");
        return nullptr;
    }
    const std::vector<Ref<RewardDefinition>>& rewards = rewardSet->_pRewards();
    if (rewards.empty()) {
        Log::Error("[RewardManager] ChooseReward: No rewards in rewardSet: {}", rewardSet->Name());
        return nullptr;
    }

    // Holds indexes, not rewards, because `GetRelativeChance` goes by the place in the full set.
    // Null slots, used-up one-offs and rewards without effect are left out of both list and sum,
    // so the rest share their chance.
    std::vector<int> eligible;
    float sum = 0;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        if (rewards[i] && !IsUsedUp(rewards[i]) && WouldGiveSomething(*rewards[i])) {
            eligible.push_back(i);
            sum += rewardSet->GetRelativeChance(i);
        }
    }
    // With chances 5, 1 and 3 and the first one used up, the sum is 4. A draw of 2.5 falls to 1.5
    // after the second and to -1.5 after the third, which is chosen. With nothing eligible the
    // loop does not run and the result is null.
    float remaining = Random::Range(0.0f, sum);
    for (const int i : eligible) {
        remaining -= rewardSet->GetRelativeChance(i);
        if (remaining <= 0) {
            return rewards[i];
        }
    }
    return nullptr;
}

void RewardManager::Init() {
    // The flags are read for the ids in the map, so the map has to be filled first.
    InitData();
    LoadState();
}

void RewardManager::SaveState() const {
    for (const auto& [rewardId, state] : _rewardStatesDict) {
        SaveState(state);
    }
    // One flush after the whole loop. The write in `OnRewardReceived` does not flush.
    Store::Flush();
}

// The id is part of the save key, so a reward whose id is changed loses its received flag.
std::string RewardManager::GetHasRewardedKey(const std::string& rewardId) {
    return "RMHR_" + rewardId;
}

void RewardManager::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    Init();
    _initState = InitialisationState::FINISHED;
}

void RewardManager::OnCreate() {
    if (_instance) {
        Log::Error("[RewardManager] Instance already exists");
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

void RewardManager::OnAppPause(bool isPaused) {
    if (isPaused) {
        SaveState();
    }
}

void RewardManager::InitData() {
    _rewards = Resources::LoadAll<RewardDefinition>(MetaResources::GAME_DATA_REWARDS_PATH);
    _rewardSets = Resources::LoadAll<RewardSet>(MetaResources::GAME_DATA_REWARD_SETS_PATH);
    _rewardStatesDict.clear();
    for (const Ref<RewardDefinition>& reward : _rewards) {
        const std::string& rewardId = reward->_pRewardId();
        // `emplace` refuses an id that is present, so the first record loaded keeps it. An ignored
        // one stays in `_rewards` but cannot be found by id.
        if (rewardId.empty() || !_rewardStatesDict.emplace(rewardId, RewardState{reward}).second) {
            Log::Error("[RewardManager] InitData: Ignoring {}, whose id is empty or taken: {}", reward->Name(),
                       rewardId);
        }
    }
}

void RewardManager::LoadState() {
    for (auto& [rewardId, state] : _rewardStatesDict) {
        state.hasReceived = Store::GetInt(GetHasRewardedKey(rewardId)) != 0;
    }
}

void RewardManager::SaveState(const RewardState& rewardState) {
    Store::SetInt(GetHasRewardedKey(rewardState.rewardDef->_pRewardId()), rewardState.hasReceived ? 1 : 0);
}

bool RewardManager::CheckInitialized(std::string_view operation) const {
    if (!_pIsInitialized()) {
        Log::Error("[RewardManager] {}: Not initialized yet", operation);
    }
    return _pIsInitialized();
}

bool RewardManager::CheckInCatalogue(std::string_view operation, Ref<RewardDefinition> reward) const {
    if (!CheckInitialized(operation)) {
        return false;
    }
    if (!reward) {
        Log::Error("[RewardManager] {}: Null reward", operation);
        return false;
    }
    // Goes by id, so `OnRewardReceived` can use `at` without a test of its own.
    if (!FindReward(reward->_pRewardId())) {
        Log::Error("[RewardManager] {}: Unrecognised reward: {}", operation, reward->ToString());
        return false;
    }
    return true;
}

bool RewardManager::CheckNotUsedUp(Ref<RewardDefinition> reward) const {
    if (IsUsedUp(reward)) {
        Log::Error("[RewardManager] OnRewardReceived: Reward already received: {}", reward->ToString());
        return false;
    }
    return true;
}

bool RewardManager::IsUsedUp(Ref<RewardDefinition> reward) const {
    // Only one-offs run out: a repeatable reward with its flag set can still be given and drawn.
    return reward->_pIsOneOff() && HasReceived(reward);
}
