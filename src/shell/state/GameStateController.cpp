#include "shell/state/GameStateController.h"

// TODO: the states' handlers, and the screens.
void GameStateController::SetGameState(eGameState state) {
    if (state != _gameState) {
        _previousState = std::exchange(_gameState, state);
    }
}

void GameStateController::ShowScreen(ScreenBase* /*screen*/, Callback<> /*onShown*/) {}

void GameStateController::ShowPopupOverlay(ScreenBase* /*screen*/) {}

void GameStateController::HidePopupOverlay(ScreenBase* /*screen*/) {}
