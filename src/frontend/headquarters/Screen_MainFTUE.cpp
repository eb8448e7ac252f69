/*
 * Greets a first launch with a single play button and leads straight into a run. Showing the
 * screen records that it has been seen, fades it in and starts the welcome tutorial if that is
 * due. Play sets `_gameStarted` and begins the fade-out, and the frame update changes the game
 * state once that fade has ended.
 */
#include "frontend/headquarters/Screen_MainFTUE.h"

#include "engine/canvas/Button.h"
#include "engine/storage/Store.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/headquarters/QuitPrompt.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/state/GameStateController.h"
#include "ui/widgets/effects/ButtonPulser.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;

} // namespace

ENGINE_DESCRIBE(Screen_MainFTUE, type) {
    type.Field("_playButton", &Screen_MainFTUE::_playButton)
        .Field("_buttonPlay", &Screen_MainFTUE::_buttonPlay)
        .Method("StartMission_OnClick", &Screen_MainFTUE::StartMission_OnClick);
}

void Screen_MainFTUE::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

void Screen_MainFTUE::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_Fade::_pInstance());
}

bool Screen_MainFTUE::_pIsFTUEComplete() const {
    return Store::GetInt(PLAYERPREFS_MAIN_FTUE) != 0;
}

void Screen_MainFTUE::OnShowScreen() {
    using enum OnboardingManager::eFTUEState;
    ScreenSafeScreenBase::OnShowScreen();
    _gameStarted = false;
    if (const Ref<ButtonPulser> pulser = _buttonPlay->GetComponent<ButtonPulser>()) {
        pulser->ResetPulseCounter();
    }
    // Stored on showing and not on play, so a player who quits here without starting a run still
    // counts as having seen the screen.
    Store::SetInt(PLAYERPREFS_MAIN_FTUE, 1);
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        // Starts the fade from full, whatever alpha the shared layer was left with.
        fade->SetAlpha(1);
        fade->FadeIn(FADE_SECONDS);
    }
    if (OnboardingManager::GetFTUEProgress(FTUE_WELCOME)) {
        OnboardingManager::_pFtueState(FTUE_WELCOME);
        // That tutorial explains a change to players of earlier versions.
        OnboardingManager::SaveFTUEProgress(FTUE_SINGLE_MISSION_UPGRADE, 1);
    }
}

void Screen_MainFTUE::StartMission_OnClick() {
    // The exchange sets the flag and returns its old value, so a second press leaves before it can
    // report to analytics again or restart the fade.
    if (std::exchange(_gameStarted, true)) {
        return;
    }
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnMainKyrelSelected();
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        fade->FadeOut(FADE_SECONDS);
    }
}

void Screen_MainFTUE::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance();
    if (_gameStarted && fade && !fade->_pFadeActive()) {
        DoStartMission();
    }
}

void Screen_MainFTUE::DoStartMission() {
    // There is no boosts state on this path, unlike in `Screen_Main`.
    GameStateController::SetGameState(GameStateController::eGameState::PLAYING);
}

void Screen_MainFTUE::OnDeviceBackButtonPressed(bool& isHandled) {
    // The base class goes first and may mark the key as handled, in which case no question is
    // raised.
    ScreenSafeScreenBase::OnDeviceBackButtonPressed(isHandled);
    if (!isHandled && !_gameStarted) {
        QuitPrompt::Show();
    }
}
