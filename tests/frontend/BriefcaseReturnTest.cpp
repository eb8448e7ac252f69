/*
 * Follows a briefcase opened from two places and checks that leaving it leads back to the right
 * one. First the trophy road ticks up to a heroine, and her unlock and briefcase must end on the
 * road again; then a briefcase opened from the armoury must return there. The road's return flag
 * has to last through the first trip and be cleared once the road is left.
 */
#include "engine/storage/Store.h"
#include "foundation/singletons/Facades.h"
#include "frontend/rewards/ScreenLayer_ClaimRewardButton.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardSet.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "run/score/ScoreManager.h"
#include "ui/screens/ScreenFacade.h"

namespace {

std::string Location() {
    return Facades<ScreenFacade>::Instance()->_pCurrentLocation();
}

/// Takes the reward of the briefcase on show at once, as the back key does.
void TakeBriefcaseAtOnce() {
    RunSeconds(1);
    PressBackKey();
    ASSERT_TRUE(RunUntil([] { return !IsGameState(eGameState::OPEN_CASE); }));
    RunSeconds(2);
}

TEST(Screen_OpenCase, AfterAHeroineOfTheRoadItReturnsToTheRoadStillShowingAndOnlyUntilItIsLeft) {
    BootToHeadquarters();
    // The road is to tick through the item that recruits a heroine, and through nothing before it.
    int start = 0;
    // Finds the lowest XP at which a heroine is the next reward. It is stored as the road's
    // progress, and the player's XP is set higher by the item's requirement, so only that item is
    // left to pass: a start of 100 and a requirement of 50 would tick from 100 to 150.
    while (MetaTrophyRoadManager::GetRewardItemForXP(start)->_pRewardItemType() !=
           Rewards::ERewardItemType::KYREL_UNLOCK) {
        ++start;
    }
    const Ref<RewardDefinition> heroine = MetaTrophyRoadManager::GetRewardItemForXP(start);
    Store::SetFloat(Screen_TrophyRoad::PLAYERPREF_XP, static_cast<float>(start));
    Store::SetInt(Screen_TrophyRoad::PLAYERPREF_XP_VALIDATED, 1);
    ScoreManager::SetPlayerXp(start + heroine->_pTRRequiredXP());
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    ASSERT_TRUE(RunUntil([] { return IsGameState(eGameState::KYREL_UNLOCK); }, 30));
    const Screen_TrophyRoad& road = *Screen_TrophyRoad::_pInstance();
    EXPECT_TRUE(road._pReturnHereAfterKyrelUnlock());
    RunSeconds(2);
    ScreenLayer_ClaimRewardButton::_pInstance()->Claim_OnClick();
    TakeBriefcaseAtOnce();
    EXPECT_TRUE(IsGameState(eGameState::TROPHY_ROAD));
    EXPECT_EQ(Location(), "Screen_TrophyRoad");
    EXPECT_TRUE(road._pReturnHereAfterKyrelUnlock()) << "the road was never shown again";

    GameStateController::SetGameState(eGameState::ARMOURY);
    RunSeconds(2);
    EXPECT_FALSE(road._pReturnHereAfterKyrelUnlock());
    Screen_OpenCase& briefcase = *Screen_OpenCase::_pInstance();
    // Source and contents are set before the state change opens the screen; the source decides
    // where it returns.
    briefcase._pBriefcaseSource(Screen_OpenCase::EBriefcaseSource::ARMOURY);
    briefcase._pRewardSet(Resources::Load<RewardSet>("RewardSets/PistolBriefcase"));
    GameStateController::SetGameState(eGameState::OPEN_CASE);
    TakeBriefcaseAtOnce();
    EXPECT_TRUE(IsGameState(eGameState::ARMOURY));
    EXPECT_EQ(Location(), "Screen_Armoury");
}

} // namespace
