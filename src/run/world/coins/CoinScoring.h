#pragma once

#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "shell/startup/RunFromMain.h"

/// Coins and streaks earn nothing in the tutorial, or in a scene that was opened on its own.
inline bool DoCoinsCount() {
    return ActionPhaseFTUEController::_pIsGameFTUEComplete() && BraskoEngine::RunFromMain::_pDidRunFromMain();
}
