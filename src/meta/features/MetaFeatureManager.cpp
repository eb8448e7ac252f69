/*
 * Keeps the list of opened features in a single instance, saves each one under its own key and
 * announces each new one once. The instance is made by the first call that asks about or unlocks a
 * feature; it loads the saved features and then listens to the weapon events. That first call must
 * therefore come before a weapon is gained, or the gain opens nothing.
 */
#include "meta/features/MetaFeatureManager.h"

#include "engine/storage/Store.h"
#include "foundation/GlobalDefines.h"
#include "meta/weapons/MetaWeaponManager.h"

namespace {

using EFeatureType = MetaFeatureManager::EFeatureType;

constexpr std::pair<MetaKyrel::eType, EFeatureType> EXTRA_RANK_FEATURES[] = {
    {MetaKyrel::eType::ZARVEL, EFeatureType::EXTRA_RANKS_ZARVEL},
    {MetaKyrel::eType::MIRSK, EFeatureType::EXTRA_RANKS_MIRSK},
    {MetaKyrel::eType::ONDREL, EFeatureType::EXTRA_RANKS_ONDREL},
    {MetaKyrel::eType::TAVISS, EFeatureType::EXTRA_RANKS_TAVISS},
    {MetaKyrel::eType::BRENU, EFeatureType::EXTRA_RANKS_BRENU},
    {MetaKyrel::eType::KOLVRA, EFeatureType::EXTRA_RANKS_KOLVRA},
    {MetaKyrel::eType::HESMER, EFeatureType::EXTRA_RANKS_HESMER},
    {MetaKyrel::eType::YURDAL, EFeatureType::EXTRA_RANKS_YURDAL},
};

/// Pistols need none.
constexpr std::pair<MetaWeaponCategory::eType, EFeatureType> LICENCES[] = {
    {MetaWeaponCategory::eType::REVOLVER, EFeatureType::LICENSE_REVOLVER},
    {MetaWeaponCategory::eType::SMG, EFeatureType::LICENSE_SMG},
    {MetaWeaponCategory::eType::RIFLE, EFeatureType::LICENSE_RIFLE},
    {MetaWeaponCategory::eType::SPECIAL, EFeatureType::LICENSE_SPECIAL},
};

} // namespace

// The foundation only declares this, since it knows nothing of features.
bool GlobalDefines::_pAreInterstitialAdsEnabled() {
    // Ads count as enabled until NO_ADS is unlocked.
    return MetaFeatureManager::IsFeatureLocked(EFeatureType::NO_ADS);
}

bool MetaFeatureManager::IsFeatureUnlocked(EFeatureType featureType) {
    const std::vector<EFeatureType>& features = GetInstance()._accessibleFeatures;
    return std::ranges::find(features, featureType) != features.end();
}

void MetaFeatureManager::UnlockFeature(EFeatureType featureType) {
    if (IsFeatureUnlocked(featureType)) {
        return;
    }
    // Listed and saved before the event goes out, so a listener already finds the feature
    // unlocked, and unlocking it again from there returns at once.
    GetInstance()._accessibleFeatures.push_back(featureType);
    Store::SetInt(GetFeatureStateSaveKey(featureType), 1);
    _OnFeatureUnlocked.Raise(featureType);
}

EFeatureType MetaFeatureManager::GetExtraKyrelRanksFeatureType(MetaKyrel::eType kyrelType) {
    for (const auto& [kyrel, feature] : EXTRA_RANK_FEATURES) {
        if (kyrel == kyrelType) {
            return feature;
        }
    }
    Log::Error("[MetaFeatureManager] GetExtraKyrelRanksFeatureType: Failed to look up kyrel type: {}",
               EnumName(kyrelType));
    // Callers must check for this answer, since UnlockFeature would save NULL_ like any other
    // feature.
    return EFeatureType::NULL_;
}

MetaFeatureManager::MetaFeatureManager() {
    // Nothing called from this constructor may use GetInstance, because the static instance is
    // still being made.
    LoadFeatureStates();
    MetaWeaponManager::_OnWeaponUnlocked.Subscribe(&CheckUnlockArmoury);
    MetaWeaponManager::_OnWeaponUpgraded.Subscribe(&CheckUnlockArmoury);
}

MetaFeatureManager& MetaFeatureManager::GetInstance() {
    static MetaFeatureManager instance;
    return instance;
}

std::string MetaFeatureManager::GetFeatureStateSaveKey(EFeatureType featureType) {
    return "FS_" + EnumName(featureType);
}

// Runs at every gain and upgrade, and relies on UnlockFeature to ignore repeats. The first rifle
// raises two events, ARMOURY and then LICENSE_RIFLE; a second rifle raises none. A pistol, or a
// type without a record, opens the armoury alone.
void MetaFeatureManager::CheckUnlockArmoury(MetaWeapon::eType weaponType, const PurchaseCost& /*cost*/) {
    UnlockFeature(EFeatureType::ARMOURY);
    const Ref<MetaWeapon> weapon = MetaWeaponManager::GetWeaponFromType(weaponType);
    for (const auto& [category, licence] : LICENCES) {
        if (weapon && weapon->_pCategoryType() == category) {
            UnlockFeature(licence);
        }
    }
}

void MetaFeatureManager::LoadFeatureStates() {
    for (const EFeatureType featureType : EnumValues<EFeatureType>()) {
        if (Store::GetInt(GetFeatureStateSaveKey(featureType)) != 0) {
            // Added straight to the list, so features loaded from the store raise no event.
            _accessibleFeatures.push_back(featureType);
        }
    }
}
