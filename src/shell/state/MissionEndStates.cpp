/*
 * Closes a run: it credits and settles the score, saves progress, reports the outcome and shows a
 * results screen, or decides how a fallen heroine may come back. Both outcomes pass through
 * DoMissionOverSteps first, then report to analytics, update and save the missions, and show their
 * screen last. ExitResults follows either of them and clears what belonged to that one run.
 * EnterRevive stands apart, since the run may go on: it saves the missions but settles no score.
 */
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "frontend/world/PoseWorld.h"
#include "inrun_ui/results/Screen_ResultsFail.h"
#include "inrun_ui/results/Screen_ResultsSuccess.h"
#include "inrun_ui/results/Screen_Revive.h"
#include "meta/boosts/MetaBoostManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/GameController.h"
#include "run/heroine/Player.h"
#include "run/score/ScoreManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/startup/RunFromMain.h"
#include "shell/state/StateHandlers.h"
#include "shell/state/VisualSettings.h"

namespace {

constexpr float MUSIC_FADE_SECONDS = 0.5f;

/// What a success and a failure both do before their results screen.
void DoMissionOverSteps() {
    StateSteps::DeactivatePoseWorld();
    StateSteps::StopLoopingSounds();
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->FadeMusicOut(MUSIC_FADE_SECONDS);
    }
    // Goes before SettleRun, so that the bonus is already credited when the run is settled.
    ScoreManager::CalculateAndCreditBonusCoins();
    // From here the run's outcome must outlive the process, however the player leaves its results.
    ScoreManager::SettleRun();
    // Takes back the longer shadow distance that EnterGameplay set for the run.
    VisualSettings::SetMenuMode();
    if (const Ref<Screen_TrophyRoad> road = Screen_TrophyRoad::_pInstance()) {
        road->OnResultScreenShown();
    }
}

// The pose is optional: without a PoseWorld the screen is still shown.
void ShowWithPose(ScreenBase* screen, void (PoseWorld::*activatePose)()) {
    GameStateController::ShowScreen(screen);
    if (PoseWorld* poses = PoseWorld::_pInstance()) {
        (poses->*activatePose)();
    }
}

} // namespace

void MissionEndStates::EnterFailed() {
    DoMissionOverSteps();
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        const Ref<Player> heroine = Player::_pInstance();
        // With no heroine left to ask, the failure is still reported, with NULL_ as its reason.
        analytics->OnRunMissionFailed(heroine ? heroine->_pDeathReason() : Player::EDeathReason::NULL_);
    }
    // Must stay ahead of SaveActiveMissions, or changes made here to the active missions would
    // miss that save.
    MetaMissionManager::OnRunEndedWithGameOver();
    MetaMissionManager::SaveActiveMissions();
    MetaKyrelManager::SaveAllKyrels();
    ShowWithPose(Screen_ResultsFail::_pInstance(), &PoseWorld::ActivateResultsFailedScreen);
}

void MissionEndStates::EnterSuccess() {
    DoMissionOverSteps();
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionCompleted();
    }
    if (const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission()) {
        mission->SaveCompletion();
    }
    MetaMissionManager::SaveActiveMissions();
    ShowWithPose(Screen_ResultsSuccess::_pInstance(), &PoseWorld::ActivateResultsSuccessScreen);
}

void MissionEndStates::ExitResults() {
    ScoreManager::TransferRunToTotal();
    MetaMissionManager::ResetOneRunMissionValues();
}

void MissionEndStates::EnterRevive() {
    MetaMissionManager::SaveActiveMissions();
    StateSteps::StopLoopingSounds();
    // A game that was not started from main revives at once, with neither a boost spent nor a
    // screen shown.
    if (!BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        GameController::_pInstance()->Revive(GameController::EReviveReason::NULL_);
    } else if (MetaBoostManager::GetBoostCount(MetaBoost::EType::REVIVE) > 0) {
        GameController::_pInstance()->Revive(GameController::EReviveReason::BOOST);
        MetaBoostManager::UseBoost(MetaBoost::EType::REVIVE);
    } else {
        // Nothing is spent or revived on this path; the outcome is left to the screen.
        ShowWithPose(Screen_Revive::_pInstance(), &PoseWorld::ActivateReviveScreen);
    }
}
