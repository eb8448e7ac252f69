/*
 * Fills the parts that many analytics records share: the player's state, the mission and a reward
 * of one item. AddGlobalParameters reads the managers at the moment of the call, so a record shows
 * the balances and levels as they are then.
 */
#include "services/analytics/AnalyticsParameters.h"

#include "meta/economy/CurrencyManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "run/score/ScoreManager.h"
#include "run/world/EnvironmentDataManager.h"

using namespace AnalyticsData;

void AnalyticsParameters::AddGlobalParameters(GlobalData& data, const MetaKyrel* kyrelOverride) {
    // Without an environment manager the field is not touched, so a fresh record keeps it absent.
    if (const Ref<EnvironmentDataManager> environments = EnvironmentDataManager::_pInstance()) {
        data.environment = environments->_pCurrentEnvironmentAnalyticsId();
    }
    // The three fields below belong to one heroine and stay absent together when there is none.
    if (const MetaKyrel* kyrel = kyrelOverride != nullptr ? kyrelOverride : MetaKyrelManager::_pActiveKyrel().Get()) {
        data.mainKyrel = EnumName(kyrel->_pType());
        data.characterLevel = kyrel->_pRank();
        data.tokenBalance = kyrel->_pShardsCollected();
    }
    data.userXP = ScoreManager::_pPlayerXp();
    data.userLevel = ScoreManager::_pPlayerLevel();
    data.hardCurrencyBalance = CurrencyManager::_pGems();
    data.softCurrencyBalance = CurrencyManager::_pCoins();
}

void AnalyticsParameters::AddMissionParameters(MissionData& data, const std::string& id, const std::string& type,
                                               const std::string& name) {
    data = {.missionID = id, .missionType = type, .missionName = name};
}

void AnalyticsParameters::AddRewardItemParameters(std::optional<RewardData>& data, const std::string& itemType,
                                                  const std::string& itemName, int itemAmount) {
    // Drops any earlier reward, so the list below ends with exactly one item.
    data.emplace();
    data->rewardName = itemName;
    data->rewardProducts.items.push_back({.itemAmount = itemAmount, .itemName = itemName, .itemType = itemType});
}
