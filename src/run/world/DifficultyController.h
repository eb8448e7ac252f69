#pragma once

#include "engine/Engine.h"

/// The experience that the player needs for each difficulty level.
class DifficultyLevels : public Record {
    ENGINE_TYPE(DifficultyLevels, Record)

public:
    const std::vector<int>& _pScores() const { return _scores; }

private:
    std::vector<int> _scores;
};

/// Tells the managers whether the player has enough experience for the difficulty level of a spawn point.
class DifficultyController : public Component {
    ENGINE_TYPE(DifficultyController, Component)

public:
    /// Always true in a scene that was opened on its own.
    static bool IsDifficultyLevelReached(int level);
    /// Levels beyond the table use its last entry; without a table it is 0.
    static int GetScoreForDifficultyLevel(int level);

private:
    void OnCreate() override;

    static inline Ref<DifficultyController> _instance;

    Ref<DifficultyLevels> _difficultyLevels;
};
