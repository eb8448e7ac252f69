#pragma once

#include "engine/Engine.h"
#include "engine/storage/Store.h"

/// Owns the run's score, the best score, and the player's experience and level.
// TODO: the rest of the class.
class ScoreManager {
public:
    static inline Event<> _OnPlayerLevelUp;

    static int _pBestScore() { return Store::GetInt("ScoreManager-BestScore"); }
    static int _pPlayerLevel() { return Store::GetInt("SMPL", 1); }
    static void CalculateAndCreditBonusCoins() {}
    static void TransferRunToTotal() {}
    static void LevelUpPlayer() {
        Store::SetInt("SMPL", _pPlayerLevel() + 1);
        _OnPlayerLevelUp.Raise();
    }
};
