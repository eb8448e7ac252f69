#pragma once

#include "engine/Engine.h"
#include "run/score/Score.h"

/// Owns the run's score, the kill streak, the best score, and the player's experience and level.
/// Its first use reads the saved progress and the trophy road, so those must be loaded by then.
class ScoreManager {
public:
    static inline Event<> _OnPlayerXpChanged;
    static inline Event<> _OnPlayerLevelChanged;
    static inline Event<> _OnPlayerLevelUp;

    static Score& _pCurrentRun();
    /// The sum of the runs since the game was started.
    static const Score& _pTotal();
    static int _pBestScore();
    static int _pPlayerXp();
    static int _pPlayerLevel();

    static void AddDistanceToRun(float metres);
    static void AddTimeToRun(float seconds);
    /// Coins and gems go to the wallet at once, and stay there even if the run fails.
    static void AddCoinsToRun(int count);
    static void AddGemsToRun(int count);
    static void AddCoinStreakToRun(int streakValue);
    static void AddGadgetsToRun(int count);
    static void AddBindersToRun(int count);
    static void AddExplosivesToRun(int count);
    static void AddPackagesToRun(int count);
    static void AddKillToRun(const Enemy& enemy);
    static void EndKillStreak();
    static void AddDestructableToRun(const Destructable& destructable);
    static void CalculateAndCreditBonusCoins();

    /// Makes the run's best score and experience the player's and saves them, once for each run. The run itself stays
    /// as it is, for the results to show it, until the transfer.
    static void SettleRun();
    /// Turns the run into best score, experience and totals, and zeroes it. A settled run is not paid again.
    static void TransferRunToTotal();
    /// What the run would earn if it ended now.
    static int GetCurrentRunXP();
    static void EarnXp(int xp) { AddPlayerXp(xp); }
    static void AddPlayerXp(int xp);
    static void SetPlayerXp(int xp);
    static void LevelUpPlayer();
    static void SetPlayerLevel(int level);

    /// Once for each installation, brings experience and level into line with the trophy road's rewards.
    static void CheckValidatePlayerXpAndLevel();
    /// Whether it had to change anything.
    static bool ValidatePlayerXpAndLevel();
};
