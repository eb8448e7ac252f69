/*
 * Looks up the experience needed for a difficulty level and compares it with the player's. The
 * static queries read their table through the instance stored in OnCreate.
 */
#include "run/world/DifficultyController.h"

#include "run/score/ScoreManager.h"
#include "shell/startup/RunFromMain.h"

ENGINE_DESCRIBE(DifficultyLevels, type) {
    type.Field("_scores", &DifficultyLevels::_scores);
}

ENGINE_DESCRIBE(DifficultyController, type) {
    type.Field("_difficultyLevels", &DifficultyController::_difficultyLevels);
}

void DifficultyController::OnCreate() {
    _instance = this;
}

bool DifficultyController::IsDifficultyLevelReached(int level) {
    return !BraskoEngine::RunFromMain::_pDidRunFromMain() ||
           ScoreManager::_pPlayerXp() >= GetScoreForDifficultyLevel(level);
}

int DifficultyController::GetScoreForDifficultyLevel(int level) {
    // Must come before the conversion to size_t below, where -1 would become a huge index and pick
    // the last entry.
    if (level < 0 || !_instance || !_instance->_difficultyLevels) {
        return 0;
    }
    const std::vector<int>& scores = _instance->_difficultyLevels->_pScores();
    // With three scores, level 5 reads index 2.
    return scores.empty() ? 0 : scores[std::min<std::size_t>(level, scores.size() - 1)];
}
