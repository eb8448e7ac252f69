/*
 * Brings up the stages of a run: boost panel, countdown, play and pause. Each entry goes through
 * EnterGameplay, which has the city scene loaded before it shows the screen, and falls back to the
 * headquarters when loading fails. Loading may end after EnterGameplay has returned, so code below
 * that call can't count on the screen being up. The previous state decides whether the HUD fades
 * in, whether time is reset and whether a run counts as new.
 */
#include "foundation/GlobalDefines.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/shop/Screen_BoostPanel.h"
#include "inrun_ui/hud/HUDBlackFade.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "run/heroine/Player.h"
#include "run/world/EnvironmentDataManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/StateHandlers.h"
#include "shell/state/VisualSettings.h"

#include <algorithm>

namespace {

using enum GameStateController::eGameState;

constexpr const char* DEFAULT_WORLD_SCENE = "World_City_Day";
constexpr const char* RUN_MISSION_ID = "RunMission";

bool CameFrom(std::initializer_list<GameStateController::eGameState> states) {
    return std::find(states.begin(), states.end(), GameStateController::_pPreviousState()) != states.end();
}

/// A city that cannot be loaded leaves the player where she was, and tells her so.
void ReturnToHeadquarters() {
    GameStateController::SetGameState(HQ);
    if (const Ref<ScreenLayer_MessagePopUp> message = ScreenLayer_MessagePopUp::_pInstance()) {
        message->SetOneButtonMode("POPUP_WORLD_FAILED_HEADER", "POPUP_WORLD_FAILED_BODY", {});
    }
}

void EnterGameplay(Ref<ScreenBase> screen, const Callback<>& onSceneReady = {}) {
    const Ref<EnvironmentDataManager> environments = EnvironmentDataManager::_pInstance();
    // The default city stands in only when there is no EnvironmentDataManager to name the current
    // one.
    const std::string scene = environments ? environments->_pCurrentEnvironmentSceneName() : DEFAULT_WORLD_SCENE;
    StateSteps::WithScene(
        scene,
        [screen, onSceneReady] {
            // Called only once the scene is there, so a run whose city fails to load is never
            // reported as started.
            onSceneReady();
            StateSteps::DeactivatePoseWorld();
            GameStateController::ShowScreen(screen);
        },
        Callback<>(&ReturnToHeadquarters));
    // These two lines do not wait for the scene: music and shadow distance change even while the
    // loading screen is up.
    StateSteps::PlayMusic(GameDefines::GlobalDefines::MUSICGROUP_GAME);
    VisualSettings::SetGameMode();
}

void SetHudState(Screen_HUD::eState state) {
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->SetState(state);
    }
}

void ReportRunStart() {
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionStarted(RUN_MISSION_ID);
    }
}

} // namespace

void RunStates::EnterBoosts() {
    EnterGameplay(Screen_BoostPanel::_pInstance());
    // ExitPaused does not restore the time scale, so it can't be taken to be 1 here.
    Time::SetScale(1);
    if (const Ref<HUDBlackFade> fade = HUDBlackFade::_pInstance()) {
        fade->SetTransparent();
    }
}

void RunStates::ExitBoosts() {
    // Backing out to the headquarters spends nothing.
    const Ref<Player> heroine = Player::_pInstance();
    // The current state is by now the one being entered, which tells starting a run from backing
    // out.
    if (heroine && GameStateController::_pGameState() == PLAYING) {
        heroine->ApplyGameStartBoosts();
    }
    if (const Ref<Screen_HUD> hud = Screen_HUD::_pInstance()) {
        hud->ResetIntroMissionPopUps();
    }
}

void RunStates::EnterCountdown() {
    EnterGameplay(Screen_HUD::_pInstance());
    SetHudState(Screen_HUD::eState::COUNTDOWN);
    // After a pause the time scale is left as it was, so the countdown's start does not set the
    // world moving.
    if (!CameFrom({PLAYING_PAUSED})) {
        Time::SetScale(1);
    }
}

void RunStates::EnterPlaying() {
    // The HUD reads these as it is shown, which may be at once.
    const Ref<Screen_HUD> hud = Screen_HUD::_pInstance();
    if (hud) {
        // A return from the revive screen is not in this list, so there the HUD fades in, though
        // its instruction buttons stay off.
        hud->_pShouldFadeIn(!CameFrom({COUNTDOWN, PLAYING_PAUSED, BOOSTS}));
        hud->_showInstructionButtons =
            ActionPhaseFTUEController::_pIsGameFTUEComplete() &&
            !CameFrom({COUNTDOWN, PLAYING_PAUSED, MISSION_FAILED, MISSION_SUCCESS, SCREEN_REVIVE});
    }
    // Coming from BOOSTS or straight from a results screen counts as a new run; resuming or
    // reviving does not, and so is not reported twice.
    const bool isNewRun = !CameFrom({COUNTDOWN, PLAYING_PAUSED, SCREEN_REVIVE});
    EnterGameplay(hud, isNewRun ? Callback<>(&ReportRunStart) : nullptr);
    SetHudState(ActionPhaseFTUEController::_pIsGameFTUEActive() ? Screen_HUD::eState::FTUE : Screen_HUD::eState::MAIN);
}

void RunStates::EnterPaused() {
    const Ref<Screen_HUD> hud = Screen_HUD::_pInstance();
    if (hud) {
        hud->_pShouldFadeIn(false);
    }
    EnterGameplay(hud);
    SetHudState(Screen_HUD::eState::PAUSE);
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->FadeSFXOut();
    }
    // Screens time their tweens on unscaled time, so the pause screen still animates at scale 0.
    Time::SetScale(0);
}

void RunStates::ExitPaused() {
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->FadeSFXIn();
    }
}
