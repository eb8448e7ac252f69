/*
 * Keeps the current and the previous state, and on a change runs the exit steps of the old one,
 * then the entry steps of the new one. The steps themselves lie with the handlers for runs,
 * mission ends and menus, and this code picks among them. The functions for screens and pop-ups
 * are helpers that such handlers call.
 */
#include "shell/state/GameStateController.h"

#include "foundation/singletons/Facades.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "shell/state/StateHandlers.h"
#include "ui/screens/ScreenFacade.h"

namespace {

using enum GameStateController::eGameState;

void Exit(GameStateController::eGameState state) {
    switch (state) {
    case BOOSTS:
        RunStates::ExitBoosts();
        break;
    case PLAYING_PAUSED:
        RunStates::ExitPaused();
        break;
    case MISSION_FAILED:
    case MISSION_SUCCESS:
        MissionEndStates::ExitResults();
        break;
    default:
        break;
    }
}

void Enter(GameStateController::eGameState state) {
    switch (state) {
    case BOOSTS:
        RunStates::EnterBoosts();
        break;
    case COUNTDOWN:
        RunStates::EnterCountdown();
        break;
    case PLAYING:
        RunStates::EnterPlaying();
        break;
    case PLAYING_PAUSED:
        RunStates::EnterPaused();
        break;
    case MISSION_FAILED:
        MissionEndStates::EnterFailed();
        break;
    case MISSION_SUCCESS:
        MissionEndStates::EnterSuccess();
        break;
    case SCREEN_REVIVE:
        MissionEndStates::EnterRevive();
        break;
    // Menu states, and those with no entry steps such as `LOADING`, end up here.
    default:
        MenuStates::Enter(state);
        break;
    }
}

} // namespace

void GameStateController::SetGameState(eGameState state) {
    if (state == _gameState) {
        return;
    }
    // Both fields change before any handler runs, so a handler that asks for the state gets the
    // new one. An entry step may set a further state, which then runs in full inside this call:
    // from `PLAYING` to `SCREEN_REVIVE` and on to `COUNTDOWN`, the previous state ends as
    // `SCREEN_REVIVE`.
    _previousState = std::exchange(_gameState, state);
    if (const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance()) {
        publisher->AddBreadcrumb("GameState:" + EnumName(state));
    }
    Exit(_previousState);
    Enter(state);
}

void GameStateController::ShowScreen(ScreenBase* screen, Callback<> onShown) {
    const Ref<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
    if (screen != nullptr && screens) {
        screens->ShowScreen(screen, /*clearHistory=*/true, /*addCurrentToHistory=*/false, std::move(onShown));
    }
}

void GameStateController::ShowPopupOverlay(ScreenBase* screen) {
    const Ref<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
    if (screen != nullptr && screens) {
        screens->ShowPopupOverlay(screen);
    }
}

void GameStateController::HidePopupOverlay(ScreenBase* screen) {
    if (screen != nullptr) {
        screen->EndFlow();
    }
}
