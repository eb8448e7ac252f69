#include "engine/canvas/Button.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/results/Screen_ResultsFail.h"
#include "inrun_ui/results/Screen_ResultsSuccess.h"
#include "meta/MetaTestKit.h"
#include "run/score/ScoreManager.h"
#include "ui/text/LocalisationFacade.h"

namespace {

Screen_ResultsSuccess& WinMission() {
    MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
    GameStateController::SetGameState(eGameState::MISSION_SUCCESS);
    RunSeconds(1);
    return *Screen_ResultsSuccess::_pInstance();
}

TEST(ResultsScreens, PutThePercentSignWhereTheLanguageHasIt) {
    for (const auto& [language, text] :
         {std::pair{"EN", "+30% "}, {"TR", "+%30 "}, {"ES", "+30 % "}, {"MX", "+30 % "}}) {
        LocalisationFacade::Instance()._language(language);
        EXPECT_TRUE(ResultsScreenBase::PercentageText(30.9f).starts_with(text)) << language;
    }
}

TEST(Screen_ResultsFail, CountsTheBonusesIntoTheScoreAndFadesToTheTrophyRoad) {
    BootToHeadquarters();
    Score& run = ScoreManager::_pCurrentRun();
    run.AddToBaseScore(1000);
    LogCapture log;
    GameStateController::SetGameState(eGameState::MISSION_FAILED);
    EXPECT_TRUE(log.TookError("Invalid failedType")) << "nobody has died";
    Screen_ResultsFail& screen = *Screen_ResultsFail::_pInstance();

    RunSeconds(3);
    EXPECT_EQ(TextAt(screen, "**/Stats/Score"), "1000");
    RunSeconds(1.5);
    EXPECT_EQ(TextAt(screen, "**/Stats/Score"), "1100");
    EXPECT_EQ(TextAt(screen, "**/Stats/Rank/Percent"), "+10% Score");
    RunSeconds(4);
    EXPECT_EQ(TextAt(screen, "**/Stats/Score"), std::to_string(Math::RoundToInt(run._pScoreWithMultipliers())));

    screen.NextBtn_OnClick();
    screen.ReplayBtn_OnClick();
    RunSeconds(0.3);
    EXPECT_TRUE(IsGameState(eGameState::MISSION_FAILED));
    RunSeconds(0.3);
    EXPECT_TRUE(IsGameState(eGameState::TROPHY_ROAD));
}

TEST(Screen_ResultsSuccess, OffersNextOnceThePipHasLanded) {
    BootToHeadquarters();
    Screen_ResultsSuccess& screen = WinMission();
    const Ref<Button> next = screen.Owner().Find("Safe/Next")->GetComponent<Button>();
    screen.SkipScoreCount_OnClick();
    RunSeconds(2.3);
    EXPECT_FALSE(next->IsInteractable());
    RunSeconds(0.4);
    next->Click();
    EXPECT_TRUE(IsGameState(eGameState::TROPHY_ROAD));
    EXPECT_EQ(MetaMissionManager::CountCompletedNarativeMissions(), 1);
}

TEST(Screen_ResultsSuccess, ASecondPressUnderTheRankUpClaimsNothing) {
    BootToHeadquarters();
    FinishActiveMission();
    FinishActiveMission();
    Screen_ResultsSuccess& screen = WinMission();
    screen.TrophyRoad_OnClick();
    EXPECT_TRUE(IsGameState(eGameState::KYREL_UPGRADE));

    MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::CLAIMABLE);
    screen.TrophyRoad_OnClick();
    EXPECT_EQ(MetaMissionManager::CountCompletedNarativeMissions(), 3);
    EXPECT_TRUE(IsGameState(eGameState::KYREL_UPGRADE));
}

} // namespace
