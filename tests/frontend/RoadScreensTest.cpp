/*
 * Plays through the daily missions, high scores and trophy road screens in the booted game,
 * checking what they offer, pay and store. Values that a screen should find are written to the
 * Store before BootToHeadquarters, or while the game is back in HQ between two visits. Payment is
 * judged by the CurrencyManager's balance before and after, and the trophy road also by the
 * displayed XP that it keeps in the Store.
 */
#include "engine/canvas/Button.h"
#include "engine/storage/Store.h"
#include "foundation/singletons/Facades.h"
#include "frontend/daily_missions/Screen_DailyMissions.h"
#include "frontend/high_scores/HighScoreSlot.h"
#include "frontend/high_scores/Screen_HighScores.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/text/LocalisationFacade.h"

namespace {

// Picks the buttons by their object name, so renaming "Claim" in a template would make the checks
// for an empty list pass without proof.
std::vector<Ref<Button>> ClaimButtons(const Component& screen) {
    std::vector<Ref<Button>> buttons = screen.Owner().GetComponentsInChildren<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) { return button->Name() != "Claim"; });
    return buttons;
}

TEST(DailyMissionsScreen, ShowsEmptySlotsWhileLockedAndPaysOnceWhenAllAreDone) {
    BootToHeadquarters();
    GameStateController::SetGameState(eGameState::DAILY_MISSIONS);
    RunSeconds(1);
    // The event is raised before the feature is unlocked, so the open screen has to take it while
    // its slots are still empty.
    MetaMissionManager::_OnNewActiveDailyMissionsInProgress.Raise();
    MetaFeatureManager::UnlockFeature(MetaFeatureManager::EFeatureType::DAILY_MISSIONS);
    RunSeconds(1);
    EXPECT_TRUE(ClaimButtons(*Screen_DailyMissions::_pInstance()).empty());

    GameStateController::SetGameState(eGameState::HQ);
    RunSeconds(1);
    // State and reward are set while the game is in HQ, so the second visit opens on a reward that
    // can be claimed.
    MetaMissionManager::_pDailyMissionState(MetaMission::eState::CLAIMABLE);
    MetaMissionManager::_pDailyMissionRewardId("Gems15");
    const int gems = CurrencyManager::_pGems();
    GameStateController::SetGameState(eGameState::DAILY_MISSIONS);
    RunSeconds(1);
    const Ref<Button> claim = ClaimButtons(*Screen_DailyMissions::_pInstance()).at(0);
    // Both clicks come before a frame has run; paying for each would give 30 gems instead of 15.
    claim->Click();
    claim->Click();
    RunSeconds(3);
    EXPECT_EQ(CurrencyManager::_pGems(), gems + 15);
    EXPECT_TRUE(ClaimButtons(*Screen_DailyMissions::_pInstance()).empty());
}

TEST(DailyMissionsScreen, ShowsTheDaysOfAWaitBeforeItsClock) {
    // A clock of 20 * 3600 + 16 * 60 + 6 = 72966 seconds reads 20:16:06. Whole days go in front of
    // it from one day on, and a negative wait is shown by its size, so minus two hours reads
    // 02:00:00.
    const std::pair<TimeSpan, std::string> waits[] = {
        {TimeSpan::FromSeconds(20 * 3600 + 16 * 60 + 6), "20:16:06"},
        {TimeSpan::FromDays(1), "1d 00:00:00"},
        {TimeSpan::FromDays(1264) + TimeSpan::FromSeconds(20 * 3600 + 16 * 60 + 6), "1264d 20:16:06"},
        {-TimeSpan::FromHours(2), "02:00:00"},
    };
    for (const auto& [wait, text] : waits) {
        EXPECT_EQ(Screen_DailyMissions::TimeLeftText(wait), text);
    }
    LocalisationFacade::Instance()._language("DE");
    EXPECT_EQ(Screen_DailyMissions::TimeLeftText(TimeSpan::FromDays(2)), "2 T. 00:00:00");
}

TEST(HighScoresScreen, OffersWhatTheBestScoreHasPassedAndPaysOnce) {
    Store::SetInt("ScoreManager-BestScore", 1000);
    BootToHeadquarters();
    Facades<ScreenFacade>::Instance()->ShowScreen("Screen_HighScores", true, false);
    RunSeconds(2);
    const int gems = CurrencyManager::_pGems();
    const std::vector<Ref<Button>> claims = ClaimButtons(*Screen_HighScores::_pInstance());
    // The list must hold exactly one button before claims[0] is used.
    ASSERT_EQ(claims.size(), 1);
    claims[0]->Click();
    claims[0]->Click();
    RunSeconds(2);
    EXPECT_EQ(CurrencyManager::_pGems(), gems + 5);
}

TEST(TrophyRoadScreen, PutsAnUnearnedDisplayedXpBackOnlyAtTheFirstLoad) {
    constexpr float UNEARNED_XP = 50000;
    Store::SetInt("SMPXLV", 1);
    Store::SetInt("SMPX", 100000);
    Store::SetFloat(Screen_TrophyRoad::PLAYERPREF_XP, UNEARNED_XP);
    BootToHeadquarters();
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    // Less than the hold before the tick-up.
    RunSeconds(1);

    // No reward of the road has been received, so the displayed XP goes back into the first item.
    const Screen_TrophyRoad& road = *Screen_TrophyRoad::_pInstance();
    EXPECT_LT(road._pXPScore(), MetaTrophyRoadManager::GetRewardItemForXP(0)->_pTRRequiredXP());
    EXPECT_EQ(Store::GetFloat(Screen_TrophyRoad::PLAYERPREF_XP), road._pXPScore());
    EXPECT_EQ(Store::GetInt(Screen_TrophyRoad::PLAYERPREF_XP_VALIDATED), 1);

    GameStateController::SetGameState(eGameState::HQ);
    RunSeconds(1);
    // The same XP is stored again, but the validated flag is now 1, so this visit has to leave it
    // alone.
    Store::SetFloat(Screen_TrophyRoad::PLAYERPREF_XP, UNEARNED_XP);
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    RunSeconds(1);
    EXPECT_EQ(road._pXPScore(), UNEARNED_XP);
}

TEST(TrophyRoadScreen, LeavingWhileAnItemCompletesNeitherLosesNorRepeatsItsReward) {
    Store::SetInt("SMPXLV", 1);
    Store::SetInt("SMPX", 100);
    Store::SetInt("FTUE_Shop", 1);
    BootToHeadquarters();
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    const Screen_TrophyRoad& road = *Screen_TrophyRoad::_pInstance();
    const Ref<RewardDefinition> first = MetaTrophyRoadManager::GetRewardItemForXP(0);
    ASSERT_EQ(first->_pFeatureType(), MetaFeatureManager::EFeatureType::SHOP);
    const auto firstEnd = static_cast<float>(first->_pTRRequiredXP());
    ASSERT_TRUE(RunUntil([&] { return road._pXPScore() == firstEnd; }));

    // Were the game killed now, the item would be rewarded at the next visit.
    GameStateController::SetGameState(eGameState::HQ);
    // Read before another frame runs: the display has reached the item's end, but the stored XP
    // must still lie below it.
    EXPECT_LT(Store::GetFloat(Screen_TrophyRoad::PLAYERPREF_XP), firstEnd);

    // One second in HQ has to be enough to finish the reward that was cut short and to store its
    // XP.
    RunSeconds(1);
    EXPECT_TRUE(MetaFeatureManager::IsFeatureUnlocked(MetaFeatureManager::EFeatureType::SHOP));
    EXPECT_EQ(Store::GetFloat(Screen_TrophyRoad::PLAYERPREF_XP), firstEnd);
    // The balance is taken after the reward is complete, so a reward repeated at the next visit
    // would show up as extra coins.
    const int coins = CurrencyManager::_pCoins();
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    RunSeconds(1);
    EXPECT_EQ(CurrencyManager::_pCoins(), coins);
    EXPECT_EQ(road._pXPScore(), firstEnd);
}

} // namespace
