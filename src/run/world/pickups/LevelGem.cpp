/*
 * Adds one gem to the run when collected, provided RunFromMain's flag is set.
 */
#include "run/world/pickups/LevelGem.h"

#include "run/score/ScoreManager.h"
#include "shell/startup/RunFromMain.h"

ENGINE_DESCRIBE(LevelGem, type) {}

void LevelGem::OnCollected() {
    if (BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        ScoreManager::AddGemsToRun(1);
    }
}
