#pragma once

#include "meta/powerups/MetaPowerUp.h"

/// Keeps and saves the level of each power-up; level 0 is locked. Nothing here charges: the caller pays first.
class MetaPowerUpManager {
public:
    static constexpr int POWER_UP_LEVEL_MAX = 12;

    static inline Event<MetaPowerUp::EType> _OnPowerUpUnlocked;
    static inline Event<MetaPowerUp::EType> _OnPowerUpUpgraded;

    static void Initialise();

    static Ref<MetaPowerUp> GetPowerUp(MetaPowerUp::EType type);
    static bool IsPowerUpLocked(MetaPowerUp::EType type);
    static int GetPowerUpLevel(MetaPowerUp::EType type);
    static float GetPowerUpDuration(MetaPowerUp::EType type);
    /// True for a locked one too.
    static bool CanLevelUpPowerUp(MetaPowerUp::EType type);
    static bool IsAnyPowerUpUnlockable();
    static bool IsAnyPowerUpUpgradable();

    static void UnlockPowerUp(MetaPowerUp::EType type);
    static void LevelUpPowerUp(MetaPowerUp::EType type);

private:
    /// One power-up and the level that the player has bought.
    struct PowerUpState {
        Ref<MetaPowerUp> powerUp;
        int level = 0;
    };

    static void LoadPowerUpStates();
    /// Null, with an error line, for a type without a record.
    static PowerUpState* GetPowerUpState(MetaPowerUp::EType type);
    static void SetPowerUpLevel(PowerUpState& state, int newLevel);
    static std::string GetPowerUpLevelSaveDataKey(MetaPowerUp::EType type);

    static inline std::vector<Ref<MetaPowerUp>> _powerUps;
    static inline std::map<MetaPowerUp::EType, PowerUpState> _powerUpStates;
};
