#pragma once

#include "meta/economy/PurchaseCost.h"
#include "meta/heroines/MetaKyrel.h"

class MetaKyrelManagerSettings;
class RewardSet;

/// Owns the roster and the active heroine, who may be a locked one, and ranks her up after every third mission.
class MetaKyrelManager {
public:
    static inline Event<> _OnActiveKyrelUnlocked;
    static inline Event<> _OnActiveKyrelRankedUp;
    static inline Event<MetaKyrel::eType> _OnKyrelUnlocked;
    static inline Event<MetaKyrel::eType> _OnKyrelRankedUp;

    static void Initialise();

    static const std::vector<Ref<MetaKyrel>>& _pMetaKyrels() { return _metaKyrels; }
    static Ref<MetaKyrel> _pActiveKyrel() { return _activeKyrel; }
    static Ref<MetaKyrel> GetKyrelFromType(MetaKyrel::eType type);
    static void SetActiveKyrel(Ref<MetaKyrel> kyrel);

    static Ref<RewardSet> _pKyrelBriefcaseRewardSet();
    /// These give -1 without settings.
    static int _pKyrelRankMaxNormal();
    static int _pKyrelRankMaxExtra();
    static bool TryGetExtraRanksCost(PurchaseCost::EType costType, PurchaseCost& costOut);

    static void RankUpActiveKyrel();
    /// Leaves the wallet alone: the caller removes `currencySpent`.
    static bool TryUnlockActiveKyrel(MetaKyrel::EUnlockType tryUnlockType, int currencyBalance, int& currencySpent);

    static std::string _pPrefsSaveString() { return "MetaKyrelManager"; }
    static void Save();
    static void SaveAllKyrels();
    static void AddDebugMenu();

    /// For `MetaKyrel`: these raise the events.
    static void OnKyrelUnlocked(const MetaKyrel& kyrel);
    static void OnKyrelRankedUp(const MetaKyrel& kyrel);

private:
    static Ref<MetaKyrel> LoadActiveKyrel();
    static Ref<MetaKyrel> GetFirstUnlockedKyrel();
    static void OnAllActiveMissionsClaimed();

    static inline std::vector<Ref<MetaKyrel>> _metaKyrels;
    static inline Ref<MetaKyrel> _activeKyrel;
    static inline Ref<MetaKyrelManagerSettings> _settings;
    static inline bool _isInitialised = false;
};
