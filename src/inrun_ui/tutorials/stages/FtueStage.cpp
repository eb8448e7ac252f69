/*
 * Supplies the steps from which the front end's tutorials are written. BeginStage keeps the
 * sequencer's callback and starts DoFTUE, whose steps suspend it until a flag changes: _isContinue
 * for phone messages, the shared action flag of OnboardingManager for presses. HangUp gives the
 * callback away, and Finish closes the overlay and stores the result.
 */
#include "inrun_ui/tutorials/stages/FtueStage.h"

#include "engine/canvas/Image.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "inrun_ui/tutorials/FTUEHighlight.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/state/GameStateController.h"
#include "ui/text/Localise.h"

namespace {

SceneObject& ObjectOf(Ref<Object> control) {
    // Components are tried first; anything else must be a scene object, since the result is
    // dereferenced unchecked.
    const Ref<Component> component = control.As<Component>();
    return component ? component->Owner() : *control.As<SceneObject>();
}

} // namespace

ENGINE_DESCRIBE(FtueStage, type) {}

void FtueStage::BeginStage(Callback<> onStageComplete) {
    _onComplete = std::move(onStageComplete);
    // The sequencer is free again from HangUp on, so this stage can be begun anew while its last
    // routine still waits for a press.
    StopRoutines();
    StartRoutine(DoFTUE());
}

void FtueStage::ShowOverlay() {
    if (!ScreenLayer_FTUE::_pInstance()->_pIsShowing()) {
        ScreenBase::ShowPopupOverlay(ScreenLayer_FTUE::_pInstance());
    }
}

Routine FtueStage::Say(std::string key) {
    // Cleared before the message is shown, or the answer to the previous one would end this wait
    // at once.
    _isContinue = false;
    ScreenLayer_Dialogue::_pInstance()->ShowDialogueText(Localise(key), {}, {this, [this] { _isContinue = true; }});
    co_await Until([this] { return _isContinue; });
}

void FtueStage::HangUp() {
    ScreenLayer_Dialogue::_pInstance()->Hide(_onComplete.Take());
}

void FtueStage::Highlight(Ref<Object> control, bool withFlash) {
    FTUEHighlight::_pInstance()->HighlightFTUEObject(ObjectOf(control), withFlash);
}

void FtueStage::CancelHighlight(Ref<Object> control) {
    FTUEHighlight::_pInstance()->CancelHighlightFTUEObject(ObjectOf(control));
}

Routine FtueStage::WaitForAction() {
    // The back key can set this flag during any earlier step, so an old press is dropped before
    // waiting for a new one.
    OnboardingManager::_pActionComplete(false);
    co_await Until([] { return OnboardingManager::_pActionComplete(); });
}

Routine FtueStage::HavePressed(Ref<Object> control) {
    Highlight(control);
    co_await WaitForAction();
    CancelHighlight(control);
}

Routine FtueStage::Reach(GameStateController::eGameState state, const ScreenBase& screen) {
    if (!screen._pIsShowing()) {
        ScreenLayer_MainMenu::OpenTab(state);
    }
    co_await Until([shown = &screen] { return shown->_pIsShowing(); });
}

Routine FtueStage::ReturnToTrophyRoad() {
    if (Screen_TrophyRoad::_pInstance()->HasItemToUnlock()) {
        co_await HavePressed(ScreenLayer_MainMenu::_pInstance()->_leaderboardBtnBG);
        // Set here as well, because the back key ends the wait without the button having been
        // pressed.
        GameStateController::SetGameState(GameStateController::eGameState::TROPHY_ROAD);
    }
}

void FtueStage::Finish(eFTUEState tutorial) {
    // Some stages, such as FTUE_Intro, never show the overlay.
    if (ScreenLayer_FTUE::_pInstance()->_pIsShowing()) {
        ScreenLayer_FTUE::_pInstance()->EndFlow();
    }
    // Every stage, since the back key can take the player through one without ever leaving the road.
    Screen_TrophyRoad::_pInstance()->_pIsPaused(false);
    // COMPLETE has no save key, so this changes the state without asking the sequencer for a
    // stage.
    OnboardingManager::_pFtueState(eFTUEState::COMPLETE);
    OnboardingManager::SaveFTUEProgress(tutorial, 1);
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnFTUEDialog(tutorial);
    }
}
