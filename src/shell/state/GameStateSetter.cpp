/*
 * Sets its game state and finishes at once, so jobs that depend on it start after the change.
 */
#include "shell/state/GameStateSetter.h"

ENGINE_DESCRIBE(GameStateSetter, type) {
    type.Field("_gameState", &GameStateSetter::_gameState);
}

void GameStateSetter::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    GameStateController::SetGameState(_gameState);
    _currentState = InitialisationState::FINISHED;
}
