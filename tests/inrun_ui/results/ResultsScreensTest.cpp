/*
 * Takes the success and failure results screens through a booted game and checks what they show,
 * save and pay. A test sets up the mission and the score, changes the game state so that the
 * matching screen opens, lets game time pass and then calls the screen's click handlers. Score,
 * experience, missions and game state are reached through static accessors, so whatever one step
 * leaves behind is what the next step starts from.
 */
#include "engine/canvas/Button.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/results/Screen_ResultsFail.h"
#include "inrun_ui/results/Screen_ResultsSuccess.h"
#include "meta/MetaTestKit.h"
#include "run/score/ScoreManager.h"
#include "ui/text/LocalisationFacade.h"

namespace {

// Completes the active mission's objective before the state changes, so the success screen opens
// on a won mission. The game must have been booted first. The screen comes back after one second
// of its showing, and callers count their own waits from there.
Screen_ResultsSuccess& WinMission() {
    MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
    GameStateController::SetGameState(eGameState::MISSION_SUCCESS);
    RunSeconds(1);
    return *Screen_ResultsSuccess::_pInstance();
}

TEST(ResultsScreens, PutThePercentSignWhereTheLanguageHasIt) {
    // Only the first entry names its type; the list takes its element type from that one, and the
    // bare braces after it convert to it.
    for (const auto& [language, text] :
         {std::pair{"EN", "+30% "}, {"TR", "+%30 "}, {"ES", "+30 % "}, {"MX", "+30 % "}}) {
        // The fraction is dropped, not rounded: 30.9 must read 30, where rounding would give 31.
        // Comparing only the start leaves room for the words that follow the number.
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
    // After three seconds the base score still stands alone. By 4.5 seconds the first bonus is in:
    // 1000 plus 10% is 1100.
    EXPECT_EQ(TextAt(screen, "**/Stats/Score"), "1000");
    RunSeconds(1.5);
    EXPECT_EQ(TextAt(screen, "**/Stats/Score"), "1100");
    EXPECT_EQ(TextAt(screen, "**/Stats/Rank/Percent"), "+10% Score");
    RunSeconds(4);
    // The last figure shown is rounded to the nearest whole number, while the stored best score is
    // cut down to one.
    EXPECT_EQ(TextAt(screen, "**/Stats/Score"), std::to_string(Math::RoundToInt(run._pScoreWithMultipliers())));

    screen.NextBtn_OnClick();
    // Pressed while the screen is already leaving. The first press decides: the state still holds
    // after 0.3 seconds, and by 0.6 it is the trophy road, not a new run.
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
    // Brackets the moment the button opens: still locked 2.3 seconds after the skip, usable at
    // 2.7.
    EXPECT_FALSE(next->IsInteractable());
    RunSeconds(0.4);
    next->Click();
    EXPECT_TRUE(IsGameState(eGameState::TROPHY_ROAD));
    EXPECT_EQ(MetaMissionManager::CountCompletedNarativeMissions(), 1);
}

TEST(Screen_ResultsSuccess, ASecondPressUnderTheRankUpClaimsNothing) {
    BootToHeadquarters();
    // Two missions claimed beforehand make the next claim the third, which brings a rank up, so
    // the press leads to the upgrade screen instead of the trophy road.
    FinishActiveMission();
    FinishActiveMission();
    Screen_ResultsSuccess& screen = WinMission();
    screen.TrophyRoad_OnClick();
    EXPECT_TRUE(IsGameState(eGameState::KYREL_UPGRADE));

    // Gives a second press something to claim. If it went through, the count below would be 4
    // instead of 3.
    MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::CLAIMABLE);
    screen.TrophyRoad_OnClick();
    EXPECT_EQ(MetaMissionManager::CountCompletedNarativeMissions(), 3);
    EXPECT_TRUE(IsGameState(eGameState::KYREL_UPGRADE));
}

TEST(ResultsScreens, SaveTheRunAsTheyShowItAndPayItOnce) {
    BootToHeadquarters();
    for (const eGameState end : {eGameState::MISSION_SUCCESS, eGameState::MISSION_FAILED}) {
        SCOPED_TRACE(EnumName(end));
        Score& run = ScoreManager::_pCurrentRun();
        // The failed run comes second and scores higher, so that it can beat the best score the
        // success has just stored.
        run.AddToBaseScore(end == eGameState::MISSION_SUCCESS ? 2000 : 3000);
        const int xp = ScoreManager::_pPlayerXp();
        const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
        mission->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
        LogCapture log;
        GameStateController::SetGameState(end);
        RunSeconds(1);
        log.TookError("Invalid failedType"); // Nobody has died.

        // Read before a button is pressed: the experience is paid and stored while the results are
        // still showing.
        const int paid = ScoreManager::_pPlayerXp();
        EXPECT_GT(paid, xp);
        EXPECT_EQ(Store::GetInt("SMPX"), paid);
        EXPECT_EQ(Store::GetInt("ScoreManager-BestScore"), Math::TruncateToInt(run._pScoreWithMultipliers()));
        // Only a success keeps a reached objective, which the headquarters then offers to claim.
        const bool isKept = Store::GetString(mission->_pPrefsSaveString()).starts_with(R"({"State":3,)");
        // The stored record and the mission in memory may differ: after a failure the record does
        // not start with state 3, yet the object still reports its objective complete for the
        // screen.
        EXPECT_EQ(isKept, end == eGameState::MISSION_SUCCESS);
        EXPECT_TRUE(mission->_pIsObjectiveComplete()) << "the results claim it";
        EXPECT_GT(run._pScoreWithMultipliers(), 0) << "the results show it";

        if (end == eGameState::MISSION_SUCCESS) {
            Screen_ResultsSuccess::_pInstance()->TrophyRoad_OnClick();
        } else {
            Screen_ResultsFail::_pInstance()->NextBtn_OnClick();
        }
        ASSERT_TRUE(RunUntil([] { return Screen_TrophyRoad::_pInstance()->_pIsShowing(); }));
        // Leaving the screen adds nothing to what was paid, and only then is the run's score
        // cleared.
        EXPECT_EQ(ScoreManager::_pPlayerXp(), paid);
        EXPECT_EQ(run._pScoreWithMultipliers(), 0);
        EXPECT_LT(Screen_TrophyRoad::_pInstance()->_pXPScore(), static_cast<float>(paid)) << "the road ticks up";
        GameStateController::SetGameState(eGameState::HQ);
        RunSeconds(1);
    }
}

} // namespace
