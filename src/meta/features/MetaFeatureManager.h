#pragma once

#include "meta/heroines/MetaKyrel.h"
#include "meta/weapons/WeaponTypes.h"

class PurchaseCost;

/// Keeps and saves which parts of the game have opened up. Getting a weapon opens the armoury and its licence.
class MetaFeatureManager {
public:
    /// The names are part of the save keys.
    enum class EFeatureType {
        NULL_,
        SHOP,
        ARMOURY,
        EXTRA_RANKS_ZARVEL,
        NO_ADS,
        EXTRA_RANKS_MIRSK,
        EXTRA_RANKS_ONDREL,
        EXTRA_RANKS_TAVISS,
        EXTRA_RANKS_BRENU,
        EXTRA_RANKS_KOLVRA,
        EXTRA_RANKS_HESMER,
        EXTRA_RANKS_YURDAL,
        UPGRADES,
        LICENSE_REVOLVER,
        LICENSE_SMG,
        LICENSE_RIFLE,
        DAILY_MISSIONS,
        ACTION_PHASE_SHOP,
        LICENSE_SPECIAL
    };

    static inline Event<EFeatureType> _OnFeatureUnlocked;

    static bool IsFeatureUnlocked(EFeatureType featureType);
    static bool IsFeatureLocked(EFeatureType featureType) { return !IsFeatureUnlocked(featureType); }
    static void UnlockFeature(EFeatureType featureType);
    static EFeatureType GetExtraKyrelRanksFeatureType(MetaKyrel::eType kyrelType);

private:
    MetaFeatureManager();

    static MetaFeatureManager& GetInstance();
    static std::string GetFeatureStateSaveKey(EFeatureType featureType);
    static void CheckUnlockArmoury(eWeaponType weaponType, const PurchaseCost& cost);

    void LoadFeatureStates();

    std::vector<EFeatureType> _accessibleFeatures;
};
