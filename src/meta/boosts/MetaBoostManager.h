#pragma once

#include "meta/boosts/MetaBoost.h"

/// Keeps and saves how many boosts of each kind the player owns.
class MetaBoostManager {
public:
    static void Initialise();

    static Ref<MetaBoost> GetBoost(MetaBoost::EType type);
    static int GetBoostCount(MetaBoost::EType type);
    static void GainBoost(MetaBoost::EType type, int count);
    static void UseBoost(MetaBoost::EType type);
    /// Stores the count as it is given, without a bound.
    static void SetBoostCount(MetaBoost::EType type, int newCount);
    static std::string GetBoostCountSaveDataKey(MetaBoost::EType type);

private:
    /// One kind of boost and how many of it are owned.
    struct BoostState {
        Ref<MetaBoost> boost;
        int count = 0;
    };

    static void LoadBoostStates();
    /// Null, with an error line, for a kind without a record.
    static BoostState* GetBoostState(MetaBoost::EType type);
    static void _AddBoostCount(MetaBoost::EType type, int delta);

    static inline std::vector<Ref<MetaBoost>> _boosts;
    static inline std::map<MetaBoost::EType, BoostState> _boostStates;
};
