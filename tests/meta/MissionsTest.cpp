/*
 * Plays the story, achievements and daily missions by calling the same kind of event methods for
 * each, then checks state, progress and the exact JSON in Store. Achievements and saved values go
 * in before StartMetaGame, because the mission manager picks them up while it starts. Progress
 * lives in the mission objects and reaches Store on a save, while ResetOneRunMissionValues clears
 * what belongs to a single run. The day-change tests move the clock with Clock::Replace and then
 * let RunSeconds pass, since a new day is noticed as time runs.
 */
#include "meta/MetaTestKit.h"

#include "meta/rewards/DailyVideoManager.h"
#include "run/score/ScoreManager.h"

#include <set>

namespace {

using Missions = MetaMissionManager;
using eState = MetaMission::eState;
using PowerUp = MetaPowerUp::EType;

Ref<MetaMission> Achievement(const std::string& id) {
    return Missions::FindAchievementMission(id);
}

// The target of 100 makes one counted unit equal one percent. The extra fields follow the target
// directly, so they have to begin with their own comma.
void AddAchievement(const std::string& id, std::string_view type, std::string_view more = "") {
    AddRecord("Achievements/" + id, "MetaMission", fmt::format(R"("_type": "{}", "_countTarget": 100 {})", type, more));
}

TEST(Missions, AClaimAnnouncesRanksUpAndMovesOnInThatOrder) {
    StartMetaGame();
    FinishActiveMission();
    FinishActiveMission();
    EXPECT_EQ(MetaKyrelManager::_pActiveKyrel()->_pRank(), 1);

    // Subscribed after two claims, so the list holds only what the third one raises. That claim
    // completes a group of three, which is why it also brings a rank and a new group.
    std::vector<std::string> heard;
    Missions::_OnActiveMissionClaimed.Subscribe([&](const std::string& id) { heard.push_back(id); });
    MetaKyrelManager::_OnActiveKyrelRankedUp.Subscribe([&] { heard.push_back("rank"); });
    Missions::_OnNewActiveMissionsInProgress.Subscribe([&] { heard.push_back("next"); });
    const std::string third = Missions::_pActiveMission()->_pMissionId();
    FinishActiveMission();

    EXPECT_EQ(heard, (std::vector<std::string>{third, "rank", "next"}));
    // State 5 is a claimed mission and state 1 one in progress. The saved text is compared
    // literally, so the order of the JSON fields matters to these tests.
    EXPECT_TRUE(Store::GetString("Mission-" + third).starts_with(R"({"State":5,)"));
    EXPECT_EQ(Store::GetString("Kyrel-ZARVEL"), R"({"IsLocked":false,"Rank":2,"Shards":0})");
    EXPECT_EQ(Missions::_pActiveMission()->_pGroupIndex(), 1);
    EXPECT_TRUE(Missions::_pActiveMission()->_pIsStartMission());
}

TEST(Missions, TheStoryRewindsToItsLoopBackGroup) {
    StartMetaGame();
    const int total = static_cast<int>(Resources::LoadAll<MetaMission>("Missions/").size());
    std::set<std::string> played;
    for (int i = 0; i < total; ++i) {
        played.insert(Missions::_pActiveMission()->_pMissionId());
        FinishActiveMission();
    }
    // As many different ids as missions: none was repeated before all had been played.
    EXPECT_EQ(std::ssize(played), total);
    // Each group of three adds one rank to the first, so 30 missions would end at rank 11.
    EXPECT_EQ(MetaKyrelManager::_pActiveKyrel()->_pRank(), 1 + total / 3);
    // All missions were claimed, yet three still count: the rewind clears the groups from the
    // loop-back point onwards and keeps the one before it.
    EXPECT_EQ(Missions::CountCompletedNarativeMissions(), 3);
    EXPECT_TRUE(Missions::_pActiveMission()->_pIsLoopBackPoint());
    EXPECT_EQ(Store::GetString(Missions::_pActiveMission()->_pPrefsSaveString()), R"({"State":1,"CountProgress":0})");
}

TEST(Missions, AReachedObjectiveIsNotSavedAndEndsWithTheRun) {
    StartMetaGame();
    const Ref<MetaMission> mission = Missions::_pActiveMission();
    // 9.6 metres count as 9 in whole numbers but are displayed as 10. The next 10000 stop at the
    // target instead of passing it.
    Missions::OnDistanceAdded(9.6f);
    EXPECT_EQ(mission->_pCountProgress(), 9);
    EXPECT_TRUE(mission->_pStatusDisplayText().starts_with("10/"));
    Missions::OnDistanceAdded(10000);
    EXPECT_TRUE(mission->_pIsObjectiveComplete());
    EXPECT_EQ(mission->_pCountProgress(), mission->_pCountTarget());
    // The objective is complete in memory, but the record still says in progress with nothing
    // counted. Quitting at this point therefore loses the unclaimed result.
    mission->Save();
    EXPECT_EQ(Store::GetString(mission->_pPrefsSaveString()), R"({"State":1,"CountProgress":0})");

    // Ending the run takes the completion back, so a claim has to come before this call.
    Missions::ResetOneRunMissionValues();
    EXPECT_EQ(mission->_pState(), eState::IN_PROGRESS);
    EXPECT_FALSE(mission->OnClaim());
}

TEST(Missions, OneIsActivatedWhenNoSavedMissionIsActive) {
    Store::SetInt("MMM_SMR", 1);
    // The only saved mission is already claimed and none is saved as active. The start has to
    // choose one itself, or there would be no mission to play.
    Store::SetString("Mission-01FirstDay", R"({"State":5,"CountProgress":0})");
    StartMetaGame();
    ASSERT_TRUE(Missions::_pActiveMission());
    EXPECT_EQ(Missions::_pActiveMission()->_pState(), eState::IN_PROGRESS);
    EXPECT_EQ(Missions::_pActiveMission()->_pGroupIndex(), 0);
}

TEST(Missions, OnlyWhatCanNoLongerBeDoneIsCompletedInAdvance) {
    AddAchievement("Any", "UNLOCK_X_POWER_UP");
    AddAchievement("Magnet", "UNLOCK_X_POWER_UP", R"(, "_powerUpType": "MAGNET")");
    // The magnet is unlocked before the game starts, so its unlock event cannot come again and
    // that achievement must begin as claimable. The one without a named power-up can still be met
    // by another, so it waits.
    Store::SetInt("MPUM_PUL3", 1);
    StartMetaGame();
    EXPECT_EQ(Achievement("Any")->_pState(), eState::IN_PROGRESS);
    EXPECT_EQ(Achievement("Magnet")->_pState(), eState::CLAIMABLE);
}

TEST(Missions, OnlyProgressAcrossRunsOutlivesARunAndIsSaved) {
    AddAchievement("Across", "RUN_X_METERS");
    AddAchievement("Within", "RUN_X_METERS", R"(, "_timePeriod": "ONE_RUN")");
    StartMetaGame();
    Missions::OnDistanceAdded(12.5f);
    // Adding distance changes memory only; the record follows when SaveActiveMissions runs.
    EXPECT_EQ(Store::GetString("Mission-Across"), R"({"State":1,"CountProgress":0})");
    Missions::SaveActiveMissions();
    EXPECT_EQ(Store::GetString("Mission-Across"), R"({"State":1,"CountProgress":12.5})");
    // The one-run mission is saved as well, but with its progress written as 0.
    EXPECT_EQ(Store::GetString("Mission-Within"), R"({"State":1,"CountProgress":0})");
    Missions::ResetOneRunMissionValues();
    // 12.5 survives the reset and reads as 12 in whole numbers.
    EXPECT_EQ(Achievement("Across")->_pCountProgress(), 12);
    EXPECT_EQ(Achievement("Within")->_pCountProgress(), 0);
}

/// Something that happens, and by how many percent it moves each type of mission.
struct ProgressCase {
    // A plain function pointer: the lambdas used here must not capture anything.
    void (*happen)();
    // Types that are not listed must stay where they are.
    std::map<std::string, int> moved;
};

void UnlockWeapon() {
    MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType::SMG_1)->Unlock({});
}

// Leaves the magnet out, so that unlocking it in the next case is what completes the set.
void UnlockOtherPowerUps() {
    for (const PowerUp type : {PowerUp::HELICOPTER, PowerUp::SHEILD, PowerUp::DOUBLE}) {
        MetaPowerUpManager::UnlockPowerUp(type);
    }
}

void MaxOutPowerUps() {
    for (const PowerUp type : {PowerUp::HELICOPTER, PowerUp::SHEILD, PowerUp::MAGNET, PowerUp::DOUBLE}) {
        // Ends when the power-up reports no further level. The power-ups have been unlocked by the
        // earlier cases.
        while (MetaPowerUpManager::CanLevelUpPowerUp(type)) {
            MetaPowerUpManager::LevelUpPowerUp(type);
        }
    }
}

TEST(Missions, EachEventMovesItsOwnTypesAndNoOthers) {
    // The cases run in this order in one game and build on each other. Upgrading the magnet comes
    // before MaxOutPowerUps, so the latter finds "upgrade any" already at 100 percent. Rank 1 plus
    // 24 gives 25, and the next rank adds nothing more. The player starts at level 1, so only the
    // second LevelUpPlayer reaches 3. A death at 250.5 misses the range of 200 to 250, while one
    // at exactly 250 is inside it.
    const ProgressCase cases[] = {
        {[] { Missions::OnCameraDestroyed(1); }, {{"DESTROY_X_CAMERAS", 1}}},
        {[] { Missions::OnCrateDestroyed(1); }, {{"DESTROY_X_CRATES", 1}}},
        {[] { Missions::OnBarrelDestroyed(1); }, {{"DESTROY_X_BARRELS", 1}}},
        {[] { Missions::OnZelphorCollected(1); }, {{"COLLECT_X_ZELPHORS", 1}}},
        {[] { Missions::OnExplosiveCollected(1); }, {{"COLLECT_X_EXPLOSIVES", 1}}},
        {[] { Missions::OnRedBinderCollected(1); }, {{"COLLECT_X_RED_BINDERS", 1}}},
        {[] { Missions::OnPackageCollected(1); }, {{"COLLECT_X_PACKAGES2", 1}}},
        {[] { Missions::OnEnemyKilled(1, eEnemyType::LIGHT_1); }, {{"KILL_X_ENEMIES", 1}}},
        {[] { Missions::OnEnemyKilled(1, eEnemyType::HEAVY_1); },
         {{"KILL_X_ENEMIES", 1}, {"KILL_X_ENEMIES_OF_TYPE", 1}}},
        {[] { Missions::OnPlayerJumped(1); }, {{"JUMP_X_TIMES", 1}}},
        {[] { Missions::OnPlayerDoubleJumped(1); }, {{"DOUBLE_JUMP_X_TIMES", 1}}},
        {[] { Missions::OnPlayerLand(0.09f); }, {}},
        {[] { Missions::OnPlayerLand(2); }, {{"SPEND_X_SECS_IN_AIR", 2}}},
        {[] { Missions::OnScoreAdded(7); }, {{"GET_SCORE_X", 7}}},
        {[] { Missions::OnDistanceAdded(5); }, {{"RUN_X_METERS", 5}}},
        {[] { Missions::OnPlayerDeath(1, 250.5f); }, {{"DIE_X_TIMES", 1}}},
        {[] { Missions::OnPlayerDeath(1, 250); }, {{"DIE_X_TIMES", 1}, {"DIE_BETWEEN_X_Y", 100}}},
        {[] { Missions::OnPowerUpCollected(PowerUp::DOUBLE, 1); }, {}},
        {[] { Missions::OnPowerUpCollected(PowerUp::MAGNET, 1); }, {{"COLLECT_X_POWERUP_Y_TIMES", 1}}},
        {[] { Missions::OnCoinsCollected(1, false); }, {{"COLLECT_X_COINS", 1}}},
        {[] { Missions::OnCoinsCollected(1, true); }, {{"COLLECT_X_COINS", 1}, {"COLLECT_X_COINS_WITH_MAGNET", 1}}},
        {[] { Missions::OnCoinStreaks(1); }, {{"COLLECT_X_COIN_STREAKS", 1}}},
        {[] { Missions::OnObstacleHit(1); }, {{"BUMP_X_OBSTACLES", 1}}},
        {Missions::OnBadGuyCaught, {{"CATCH_BAD_GUY", 100}}},
        {Missions::OnHelicopterKilled, {{"KILL_HELICOPTER", 100}}},
        {Missions::OnRunEndedWithGameOver, {{"RUN_X_TIMES", 1}}},
        {[] { Missions::OnWeaponBriefcaseOpened({}); }, {{"OPEN_A_WEAPON_BRIEFCASE", 100}}},
        {UnlockWeapon, {{"UNLOCK_ANY_WEAPON", 100}, {"UNLOCK_X_WEAPONS", 1}}},
        {[] { MetaWeaponManager::_pActiveWeapon()->Upgrade({}); }, {{"UPGRADE_ANY_WEAPON", 100}}},
        {UnlockOtherPowerUps, {{"UNLOCK_ANY_POWER_UP", 100}}},
        {[] { MetaPowerUpManager::UnlockPowerUp(PowerUp::MAGNET); },
         {{"UNLOCK_X_POWER_UP", 100}, {"UNLOCK_ALL_POWER_UPS", 100}}},
        {[] { MetaPowerUpManager::LevelUpPowerUp(PowerUp::MAGNET); }, {{"UPGRADE_ANY_POWER_UP", 100}}},
        {MaxOutPowerUps, {{"MAX_ALL_POWER_UPS", 100}}},
        {[] { MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType::KOLVRA)->AddShards(99); }, {{"UNLOCK_X_KYRELS", 1}}},
        {[] { MetaKyrelManager::_pActiveKyrel()->RankUp(24); }, {{"RANK_25_X_KYRELS", 1}}},
        {MetaKyrelManager::RankUpActiveKyrel, {}},
        {ScoreManager::LevelUpPlayer, {}},
        {ScoreManager::LevelUpPlayer, {{"PLAYER_LEVEL_X", 100}}},
    };
    std::map<std::string, int> expected;
    // One achievement for each value of the enum, with the type name as its id. A type that no
    // case moves is thus still checked to stay at 0.
    for (const MetaMission::eType type : EnumValues<MetaMission::eType>()) {
        expected[EnumName(type)] = 0;
        // Every record gets the same conditions; the cases above contain events on both sides of
        // them, such as LIGHT_1 and HEAVY_1.
        AddAchievement(
            EnumName(type), EnumName(type),
            R"(, "_enemyType": "HEAVY_1", "_powerUpType": "MAGNET", "_distanceRange": [200, 250], "_playerLevel": 3)");
    }
    StartMetaGame();

    for (const ProgressCase& each : cases) {
        each.happen();
        for (auto& [type, percent] : expected) {
            // The expected percentages add up over the cases: KILL_X_ENEMIES is 1 after the first
            // kill and 2 after the second.
            percent += each.moved.contains(type) ? each.moved.at(type) : 0;
            // All types are checked after each case, so an event that moves a foreign type fails
            // at once. The case number in the message counts from 0, and works because each is a
            // reference into the array.
            ASSERT_NEAR(Achievement(type)->_pProgressPercent(), percent, 0.001) << type << " in case " << &each - cases;
        }
    }
}

TEST(DailyMissions, FourStartWithTheFeatureAndAreReplacedOnceAtMidnight) {
    StartMetaGame();
    EXPECT_EQ(Missions::_pDailyMissionState(), eState::NULL_);
    int newDays = 0;
    // Subscribed before the feature opens, because opening it brings the first day and counts as
    // one.
    Missions::_OnNewActiveDailyMissionsInProgress.Subscribe([&] { ++newDays; });

    MetaFeatureManager::UnlockFeature(MetaFeatureManager::EFeatureType::DAILY_MISSIONS);
    const Missions::DailySlots& slots = Missions::_pActiveDailyMissions();
    // A set drops duplicates, so a size of 4 means four different missions.
    EXPECT_EQ(std::set<MetaMission*>(slots.begin(), slots.end()).size(), 4u);
    EXPECT_TRUE(RewardManager::_pInstance()->FindReward(Store::GetString("MMM_DMR")));
    EXPECT_EQ(Store::GetString("MMM_NDMT"), "2026-03-03");
    for (const Ref<MetaMission>& mission : slots) {
        // Checked before each mission is finished: the day stays in progress until the last of the
        // four is done.
        EXPECT_EQ(Missions::_pDailyMissionState(), eState::IN_PROGRESS);
        mission->AddToCount(1e6f);
    }
    EXPECT_EQ(Missions::_pDailyMissionState(), eState::CLAIMABLE);

    // One second later it is 23:59:59 and nothing changes. The next three seconds cross midnight
    // once, and must bring one new day, not one for each tick.
    Clock::Replace({2026, 3, 2, 23, 59, 58});
    RunSeconds(1);
    EXPECT_EQ(newDays, 1);
    RunSeconds(3);
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(Store::GetString("MMM_NDMT"), "2026-03-04");
    for (const Ref<MetaMission>& mission : slots) {
        EXPECT_EQ(Store::GetString(mission->_pPrefsSaveString()), R"({"State":1,"CountProgress":0})");
    }
}

int CountWarnings(const LogCapture& log, std::string_view text) {
    // Both level and text must match, so the same words logged as an error do not count.
    const auto isWanted = [text](const LogLine& line) {
        return line.level == eLogLevel::WARNING && line.text.find(text) != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(log.Lines(), isWanted));
}

TEST(DailyVideo, PaysOnceADayHoweverTheClockIsSetBackAndForward) {
    StartMetaGame();
    DailyVideoManager::OnDailyVideoWatched(true);
    const int gems = CurrencyManager::_pGems();
    EXPECT_GT(gems, 0);
    EXPECT_EQ(Store::GetInt("DVM_DVW"), 1);
    EXPECT_EQ(Store::GetString("DVM_NDVT"), "2026-03-03");

    LogCapture log;
    // On 27 February the saved 3 March is four days away, more than a real wait can be. That is
    // warned about, but the saved date stays.
    Clock::Replace({2026, 2, 27, 10});
    RunSeconds(1);
    EXPECT_EQ(CountWarnings(log, "Next time too far away"), 1);
    EXPECT_EQ(Store::GetString("DVM_NDVT"), "2026-03-03");
    Clock::Replace({2026, 3, 2, 12});
    RunSeconds(1);
    // The saved date still holds after the clock returns, so going back and forth does not earn a
    // second payment on 2 March.
    EXPECT_TRUE(DailyVideoManager::_pDailyVideoWatched()) << "the day of the watch";

    // Set back, the wait is a day at the most.
    Clock::Replace({2026, 2, 10, 23, 59, 58});
    // The shortened wait ends at the next midnight: after one second it is 23:59:59 and the video
    // still counts as watched, after two more it is 11 February and a new one is allowed.
    RunSeconds(1);
    EXPECT_TRUE(DailyVideoManager::_pDailyVideoWatched());
    RunSeconds(2);
    EXPECT_FALSE(DailyVideoManager::_pDailyVideoWatched());
    EXPECT_EQ(CountWarnings(log, "Next time too far away"), 2) << "once for each time that it was set back";
}

TEST(DailyMissions, AFarNextTimeWaitsADayAtTheMostAndIsKeptUntilThen) {
    Store::SetString("MMM_NDMT", "2030-06-16");
    LogCapture log;
    StartMetaGame();
    int newDays = 0;
    Missions::_OnNewActiveDailyMissionsInProgress.Subscribe([&] { ++newDays; });
    // The wait in memory is cut to the coming midnight, while the saved 2030 date is left alone
    // until the day really changes.
    EXPECT_EQ(Missions::_pNextDailyMissionTime(), DateTime(2026, 3, 3));
    EXPECT_EQ(Store::GetString("MMM_NDMT"), "2030-06-16");

    Clock::Replace({2026, 3, 2, 23, 59, 58});
    RunSeconds(1);
    EXPECT_EQ(newDays, 0);
    RunSeconds(2);
    EXPECT_EQ(newDays, 1);
    // The new date is worked out from the clock, not from the old saved one, which gets rid of
    // 2030.
    EXPECT_EQ(Store::GetString("MMM_NDMT"), "2026-03-04");

    // Back on the day of a change, the clock brings no second one.
    Clock::Replace({2026, 2, 20, 10});
    RunSeconds(1);
    EXPECT_EQ(Missions::_pNextDailyMissionTime(), DateTime(2026, 2, 21));
    // Noon on 3 March is past the shortened wait of 21 February but before the saved 4 March. The
    // saved date decides, so no second change comes.
    Clock::Replace({2026, 3, 3, 12});
    RunSeconds(1);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(Store::GetString("MMM_NDMT"), "2026-03-04");
    // One warning from the start of the game and one from the clock set back. The capture has to
    // exist before StartMetaGame to hear the first.
    EXPECT_EQ(CountWarnings(log, "Next daily mission time too far away"), 2);
}

} // namespace
