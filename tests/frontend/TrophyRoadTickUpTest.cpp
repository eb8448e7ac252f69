#include "engine/storage/Store.h"
#include "foundation/reflection/ReflectionExtensions.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/economy/CurrencyManager.h"
#include "support/TestKit.h"

namespace {

void AddRoadReward(const std::string& id, const std::string& type, int amount) {
    AddContent(fmt::format("records/Rewards/Road/{}.json", id),
               fmt::format(R"({{"type": "RewardDefinition", "_rewardId": "{}", "_itemType": "{}", "_itemAmount": {},
                    "_rewardNameNode": "REWARD_COINS", "_rewardIcon": "Icons/CoinPile", "_isOneOff": true,
                    "_trRequiredXP": 10, "_trTextColor": "#FFC72C"}})",
                           id, type, amount));
}

/// Three short ranks of 10-XP items at the start of the road: 0-40, 40-80 and 80-110.
void AddShortRanks() {
    for (int rank = 1; rank <= 3; ++rank) {
        const std::string name = fmt::format("Short{}", rank);
        const bool isThird = rank == 3;
        AddRoadReward(name + "_1", "COIN", isThird ? 256 : 1);
        AddRoadReward(name + "_2", "COIN", 1);
        AddRoadReward(name + "_3", "COIN", 1);
        AddRoadReward(name + "_4", "LEVEL_UP", 0);
        const std::string items =
            isThird ? fmt::format(R"("Rewards/Road/{0}_1", "Rewards/Road/{0}_2")", name)
                    : fmt::format(R"("Rewards/Road/{0}_1", "Rewards/Road/{0}_2", "Rewards/Road/{0}_3")", name);
        AddContent(
            fmt::format("records/TrophyRoad/Rank{}.json", rank),
            fmt::format(R"({{"type": "MetaTrophyRoadPanel", "_panelSequenceIndex": {}, "_environment": "GERMANY_DAY",
                        "_imageGroup": "GERMANY_RUN_GUN", "_items": [{}], "_unlockLine": "Rewards/Road/{}_4"}})",
                        rank - 1, items, name));
    }
}

// At 100 items a second an item takes less than a frame, so the step that leaves a rank's line can fill the next
// rank's first item too, in the same step in which the panels are dressed anew for that rank.
TEST(TrophyRoadTickUp, GivesARanksFirstRewardThatTheStepIntoTheRankFills) {
    AddShortRanks();
    Store::SetInt("SMPXLV", 1);
    Store::SetInt("SMPX", 100);
    Store::SetFloat(Screen_TrophyRoad::PLAYERPREF_XP, 75);
    Store::SetInt(Screen_TrophyRoad::PLAYERPREF_XP_VALIDATED, 1);
    BootToHeadquarters();
    Screen_TrophyRoad& road = *Screen_TrophyRoad::_pInstance();
    ASSERT_TRUE(Extensions::SetFieldOrProperty(road, "_xpFillUpSpeed", 100.0f));
    const int coins = CurrencyManager::_pCoins();

    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    ASSERT_TRUE(RunUntil([&] { return road._pXPScore() == 100; }));
    RunSeconds(2);
    // The 256 of the third rank's first item and the 1 of its second, each once.
    EXPECT_EQ(CurrencyManager::_pCoins(), coins + 257);
    EXPECT_FALSE(road.HasItemToUnlock());
}

} // namespace
