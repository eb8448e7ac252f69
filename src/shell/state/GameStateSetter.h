#pragma once

#include "shell/startup/InitialisationObject.h"
#include "shell/state/GameStateController.h"

/// A start-up job that sets the game state.
class GameStateSetter : public InitialisationObject {
    ENGINE_TYPE(GameStateSetter, InitialisationObject)

private:
    void startInitialising() override;

    GameStateController::eGameState _gameState = GameStateController::eGameState::LOADING;
};
