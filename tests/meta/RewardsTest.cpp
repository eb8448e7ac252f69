/*
 * Follows a reward from its record to its effect: giving, random drawing, and the two roads that
 * offer rewards for experience and for the best score. Records are added first, because the reward
 * manager and the roads collect them when they start. What has been received is kept in Store
 * under RMHR_ and the reward's id, and later gifts, draws and the experience limit depend on it.
 * Draws are tested over many rounds, with bounds wide enough for chance.
 */
#include "meta/MetaTestKit.h"

#include "meta/roads/MetaTrophyRoadManager.h"
#include "meta/roads/TrophyRoadManager.h"

#include <set>

namespace {

using Road = MetaTrophyRoadManager;
using eState = MetaMission::eState;

constexpr auto SOURCE = Rewards::ERewardSourceType::TROPHY_ROAD;

void AddReward(const std::string& id, std::string_view fields) {
    AddRecord("Rewards/" + id, "RewardDefinition", fmt::format(R"("_rewardId": "{}", {})", id, fields));
}

TEST(Rewards, AOneOffIsRefusedBeforeItIsAppliedAgain) {
    AddReward("Once", R"("_itemType": "COIN", "_itemAmount": 100, "_isOneOff": true)");
    AddReward("Often", R"("_itemType": "GEM", "_itemAmount": 3)");
    const Ref<RewardManager> rewards = StartRewards();
    int announced = 0;
    RewardManager::_OnRewardReceived.Subscribe([&](auto, auto) { ++announced; });

    LogCapture log;
    for (const char* id : {"Once", "Once", "Often", "Often"}) {
        rewards->GiveReward(SOURCE, id);
    }
    // Of the four gifts only the second "Once" is refused. Coins stay at 100, the repeatable gems
    // add up to 3 + 3 = 6, and three gifts are announced.
    EXPECT_EQ(log.TookErrors("Reward already received: [Once||COIN]"), 1);
    EXPECT_EQ(Store::GetInt("CM_C"), 100);
    EXPECT_EQ(Store::GetInt("CM_G"), 6);
    EXPECT_EQ(Store::GetInt("RMHR_Once"), 1);
    EXPECT_EQ(announced, 3);
}

TEST(Rewards, EachKindReachesItsOwner) {
    AddReward("Gun", R"("_itemType": "WEAPON", "_weaponType": "RIFLE_2")");
    AddReward("Vests", R"("_itemType": "BOOST", "_boostType": "ARMOR", "_itemAmount": 3)");
    AddReward("Tokens", R"("_itemType": "TOKEN", "_kyrelType": "HESMER", "_itemAmount": 2)");
    AddReward("Useless", R"("_itemType": "TOKEN", "_kyrelType": "ZARVEL")");
    AddReward("Agent", R"("_itemType": "KYREL_UNLOCK", "_kyrelType": "BRENU")");
    AddReward("Shop", R"("_itemType": "FEATURE", "_featureType": "SHOP")");
    AddReward("Level", R"("_itemType": "LEVEL_UP")");
    StartMetaGame();
    // Giving the weapon and the agent twice shows the two effects of one reward: the first
    // unlocks, the second raises the level or rank to 2.
    for (const char* id : {"Gun", "Gun", "Vests", "Tokens", "Useless", "Agent", "Agent", "Shop", "Level"}) {
        RewardManager::_pInstance()->GiveReward(SOURCE, id);
    }
    EXPECT_EQ(Store::GetString("Weapon-RIFLE_2"), R"({"IsLocked":false,"Level":2})");
    // Three keys of 1 each: the rifle opened the armoury and its licence, and the feature reward
    // opened the shop.
    EXPECT_EQ(Store::GetInt("FS_ARMOURY") + Store::GetInt("FS_LICENSE_RIFLE") + Store::GetInt("FS_SHOP"), 3);
    EXPECT_EQ(Store::GetInt("MBM_BC2"), 3);
    EXPECT_EQ(Store::GetString("Kyrel-HESMER"), R"({"IsLocked":true,"Rank":1,"Shards":2})");
    // The active heroine is already unlocked, so her tokens have no effect and the reward is not
    // recorded as received.
    EXPECT_FALSE(Store::HasKey("RMHR_Useless"));
    EXPECT_EQ(Store::GetString("Kyrel-BRENU"), R"({"IsLocked":false,"Rank":2,"Shards":0})");
    // Unlocking an agent through a reward also makes her the active one.
    EXPECT_EQ(Store::GetString("MetaKyrelManager"), R"({"ActiveKyrel":4})");
    EXPECT_EQ(Store::GetInt("SMPL"), 2);
}

TEST(Rewards, DrawsFollowTheWeightsAndPassOverWhatIsUsedUp) {
    for (const char* id : {"A", "B", "Never"}) {
        AddReward(id, R"("_itemType": "COIN")");
    }
    AddReward("Used", R"("_itemType": "COIN", "_isOneOff": true)");
    // Chances pair with rewards by position. The empty entry and the used one drop out despite
    // their 9s, and the last reward has no chance listed, so it is not drawn. That leaves 3 to 1
    // between A and B.
    AddRecord(
        "Mixed", "RewardSet",
        R"("_rewards": ["Rewards/A", null, "Rewards/Used", "Rewards/B", "Rewards/Never"], "_relativeChances": [3, 9, 9, 1])");
    AddRecord("Spent", "RewardSet", R"("_rewards": ["Rewards/Used"])");
    // Written before the manager starts, so the one-off counts as received.
    Store::SetInt("RMHR_Used", 1);
    const Ref<RewardManager> rewards = StartRewards();

    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        ++drawn[rewards->ChooseReward(Resources::Load<RewardSet>("Mixed"))->_pRewardId()];
    }
    // Checked before drawn["A"] is read, since that would add a missing key.
    EXPECT_EQ(drawn.size(), 2u);
    // Three quarters of 4000 is 3000. The standard deviation is about 27, so a margin of 120 is
    // more than four of them.
    EXPECT_NEAR(drawn["A"], 3000, 120);
    // With nothing left to draw, the result is null, which callers have to check.
    EXPECT_FALSE(rewards->ChooseReward(Resources::Load<RewardSet>("Spent")));
}

TEST(Rewards, ADrawPassesOverTokensAndWeaponsThatWouldGiveNothing) {
    AddReward("Coins", R"("_itemType": "COIN")");
    AddReward("OwnTokens", R"("_itemType": "TOKEN", "_kyrelType": "ZARVEL")");
    AddReward("LockedTokens", R"("_itemType": "TOKEN", "_kyrelType": "HESMER")");
    AddReward("TopGun", R"("_itemType": "WEAPON", "_weaponType": "PISTOL_1")");
    AddRecord("Case", "RewardSet",
              R"("_rewards": ["Rewards/OwnTokens", "Rewards/TopGun", "Rewards/LockedTokens", "Rewards/Coins"],
                 "_relativeChances": [50, 50, 1, 1])");
    StartMetaGame();
    const Ref<MetaWeapon> pistol = MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::PISTOL_1);
    // Raised to its last level, the pistol can gain nothing more from a weapon reward.
    while (pistol->_pCanUpgrade()) {
        pistol->Upgrade({});
    }

    std::set<std::string> drawn;
    // The two useless rewards hold 100 of the 102 shares and would show up at once. The other two
    // split the draws evenly, so 400 rounds practically cannot miss either.
    for (int i = 0; i < 400; ++i) {
        drawn.insert(RewardManager::_pInstance()->ChooseReward(Resources::Load<RewardSet>("Case"))->_pRewardId());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"LockedTokens", "Coins"}));
}

TEST(Rewards, OfTwoRecordsWithOneIdOrKindTheFirstIsKept) {
    // Without the game's own records, each error counted below comes from a record added here.
    HideGameContent();
    for (const std::string name : {"A", "B"}) {
        AddRecord("Rewards/" + name, "RewardDefinition", R"("_rewardId": "Same")");
        AddRecord("Boosts/" + name, "MetaBoost", R"("_type": "ARMOR")");
    }
    AddRecord("Rewards/Nameless", "RewardDefinition", R"("_rewardId": "")");
    LogCapture log;
    EXPECT_EQ(StartRewards()->FindReward("Same")->Name(), "A");
    MetaBoostManager::Initialise();
    EXPECT_EQ(MetaBoostManager::GetBoost(MetaBoost::EType::ARMOR)->Name(), "A");
    // One for the second reward, one for the second boost and one for the reward with an empty id.
    EXPECT_EQ(log.TookErrors("Ignoring"), 3);
}

/// One plain panel of 40 + 50 + 10, then two looping ones of 200 each.
void StartSmallRoad() {
    HideGameContent();
    AddReward("First", R"("_itemType": "COIN", "_trRequiredXP": 40)");
    AddReward("Second", R"("_itemType": "COIN", "_trRequiredXP": 50)");
    AddReward("Line", R"("_itemType": "LEVEL_UP", "_trRequiredXP": 10)");
    AddReward("Looped", R"("_itemType": "COIN", "_trRequiredXP": 200)");
    AddRecord("TrophyRoad/Plain", "MetaTrophyRoadPanel",
              R"("_items": ["Rewards/First", "Rewards/Second"], "_unlockLine": "Rewards/Line")");
    // A comes second by its index although its name sorts first, so the road's order can be told
    // apart from the order of names.
    AddRecord("TrophyRoad/A", "MetaTrophyRoadPanel",
              R"("_loopMarker": true, "_panelSequenceIndex": 2, "_unlockLine": "Rewards/Looped")");
    AddRecord("TrophyRoad/B", "MetaTrophyRoadPanel",
              R"("_loopMarker": true, "_panelSequenceIndex": 1, "_unlockLine": "Rewards/Looped")");
    Road::Initialise();
}

// Plain covers points 0 to 100, B 101 to 300 and A 301 to 500; then B comes round again. An item
// gives up its last point: at 40 the next item is already Second, and at 100 the panel is still
// Plain while the item belongs to the next panel.
TEST(TrophyRoad, PanelsOwnTheirLastPointAndItemsDoNot) {
    StartSmallRoad();
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Plain", "First"},    {39, "Plain", "First"}, {40, "Plain", "Second"}, {90, "Plain", "Line"},
        {100, "Plain", "Looped"}, {101, "B", "Looped"},   {301, "A", "Looped"},    {501, "B", "Looped"}};
    for (const auto& [xp, panel, item] : cases) {
        EXPECT_EQ(Road::GetPanelForXP(xp)->Name(), panel) << xp;
        EXPECT_EQ(Road::GetRewardItemForXP(xp)->Name(), item) << xp;
    }
    // 100 points of the plain panel plus 200 of the first looping one.
    EXPECT_EQ(Road::GetStartXPForPanelIndex(2), 300);
    LogCapture log;
    // About 5000 looping panels would be needed to get there; the search gives up earlier and
    // returns 0.
    EXPECT_EQ(Road::GetRankForXP(1000000), 0);
    EXPECT_TRUE(log.TookError("exceeded max iterations"));
}

TEST(TrophyRoad, ExperienceStopsHalfwayIntoTheFirstRewardNotReceived) {
    StartSmallRoad();
    const Ref<RewardManager> rewards = StartRewards();
    // Reports a reward as received without going through GiveReward.
    const auto receive = [rewards](const char* id) { rewards->OnRewardReceived(SOURCE, rewards->FindReward(id)); };
    int levelUps = -1;
    receive("First");
    // First ends at 40 and Second needs 50 more but has not been received, so experience stops at
    // 40 + 25 = 65.
    EXPECT_EQ(Road::ValidateXp(1000, levelUps), 65);
    EXPECT_EQ(levelUps, 0);
    receive("Second");
    receive("Line");
    EXPECT_EQ(Road::ValidateXp(100, levelUps), 100);
    // Line, the level-up reward, ends exactly at 100, and reaching its last point counts.
    EXPECT_EQ(levelUps, 1);
}

TEST(BestScoreRoad, OnlyABeatenThresholdCanBeClaimedAndOnlyOnce) {
    AddRecord("TrophyRoadData", "TrophyRoadData",
              R"("_slots": [{"_score": 100, "_reward": "Rewards/Coins100"}, {"_score": 500}, {"_score": 500}])");
    // Equal to the second threshold but not above it, so only the first slot is beaten. The third
    // has the same score and waits behind the second.
    Store::SetInt("ScoreManager-BestScore", 500);
    StartMetaGame();
    const Ref<TrophyRoadManager> road = MakeComponent<TrophyRoadManager>();
    road->Init();
    EXPECT_EQ(road->GetSlotState(1), eState::IN_PROGRESS);
    EXPECT_EQ(road->GetSlotState(2), eState::READY);

    LogCapture log;
    for (const int slot : {0, 0, 1}) {
        road->ClaimReward(slot);
    }
    // The repeated claim and the claim of an unbeaten slot are both refused, so the 100 coins come
    // once.
    EXPECT_EQ(log.TookErrors("Unexpected slot state"), 2);
    EXPECT_EQ(CurrencyManager::_pCoins(), 100);
    EXPECT_EQ(Store::GetInt("TRM_SRC_0"), 1);
    // A second Init reads the slots again, so the claimed state must come from what was saved.
    road->Init();
    EXPECT_EQ(road->GetSlotState(0), eState::CLAIMED);
}

} // namespace
