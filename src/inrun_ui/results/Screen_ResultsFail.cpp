/*
 * Ends the shared count at END and gives the player two ways on. The next button, or the device's
 * back button, starts a fade-out and raises a flag, and OnFrame changes the game state once the
 * fade layer has finished. A replay changes the state at once and resets the run.
 */
#include "inrun_ui/results/Screen_ResultsFail.h"

#include "foundation/GlobalDefines.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "inrun_ui/hud/HUDProgressBar.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/GameController.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"

using eGameState = GameStateController::eGameState;

ENGINE_DESCRIBE(Screen_ResultsFail, type) {
    type.Method("NextBtn_OnClick", &Screen_ResultsFail::NextBtn_OnClick)
        .Method("ReplayBtn_OnClick", &Screen_ResultsFail::ReplayBtn_OnClick);
}

void Screen_ResultsFail::OnCreate() {
    ResultsScreenBase::OnCreate();
    _instance = this;
}

void Screen_ResultsFail::OnShowScreen() {
    ResultsScreenBase::OnShowScreen();
    _fadeOut = false;
    if (const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance()) {
        currency->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::RESULTS_FAILED);
    }
    _progressBar->SetState(HUDProgressBar::eState::TRACK_PROGRESS);
}

void Screen_ResultsFail::OnFrame() {
    ResultsScreenBase::OnFrame();
    const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance();
    // Asked on each frame until the layer's fade is over. The flag is then lowered, so the state
    // is set once.
    if (_fadeOut && fade && !fade->_pFadeActive()) {
        GameStateController::SetGameState(eGameState::TROPHY_ROAD);
        _fadeOut = false;
    }
}

void Screen_ResultsFail::OnCountFinished() {
    // The shared flow has no work for END, so the counting stops here and this is not called again
    // in the same showing.
    SetFlowMode(eResultsFlowMode::END);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_RESULTSCREEN_COUNT_2);
}

void Screen_ResultsFail::NextBtn_OnClick() {
    // Raises the flag and reads its old value in one go, so a second press does not start the fade
    // again.
    if (std::exchange(_fadeOut, true)) {
        return;
    }
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        fade->FadeOut(FADE_TIME);
    }
}

void Screen_ResultsFail::ReplayBtn_OnClick() {
    // A replay is refused once the player has chosen to go on.
    if (_fadeOut) {
        return;
    }
    // With the shop unlocked a replay goes through the boosts first, and otherwise straight into
    // play.
    const bool hasBoosts = MetaFeatureManager::IsFeatureUnlocked(MetaFeatureManager::EFeatureType::ACTION_PHASE_SHOP);
    GameStateController::SetGameState(hasBoosts ? eGameState::BOOSTS : eGameState::PLAYING);
    MetaMissionManager::ResetOneRunMissionValues();
    GameController::_pInstance()->Reset();
}

void Screen_ResultsFail::OnDeviceBackButtonPressed(bool& isHandled) {
    ResultsScreenBase::OnDeviceBackButtonPressed(isHandled);
    // A press that the base class has handled is left alone, and any other is marked as handled
    // here.
    if (!std::exchange(isHandled, true)) {
        NextBtn_OnClick();
    }
}
