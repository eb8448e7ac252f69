/*
 * Holds the working copies of weapons and categories, tracks the equipped weapon and passes
 * unlocks and upgrades on as events. Initialise depends on its order: settings come first because
 * weapons check their saved level against them, categories next because each weapon is entered in
 * its own, and the equipped weapon last because it is looked up among the loaded ones.
 */
#include "meta/weapons/MetaWeaponManager.h"

#include "engine/storage/Store.h"
#include "meta/MetaResources.h"
#include "meta/weapons/MetaWeaponManagerSettings.h"

namespace {

constexpr const char* SAVE_KEY_EQUIPPED = "WeaponEquipped";

} // namespace

void MetaWeaponManager::Initialise() {
    _settings = Resources::Load<MetaWeaponManagerSettings>("MetaWeaponManagerSettings");
    LoadCategories();
    LoadWeapons();
    // Set before equipping, so listeners to the selection event already find the manager
    // initialised.
    _isInitialised = true;
    EquipSavedWeapon();
}

int MetaWeaponManager::_pWeaponLevelMax() {
    // The -1 makes every weapon count as maxed out, so none can be upgraded without settings.
    return _settings ? _settings->_pWeaponLevelMax() : -1;
}

Ref<MetaWeapon> MetaWeaponManager::GetWeaponFromType(MetaWeapon::eType type) {
    // If two weapons share a type, the first one loaded is found.
    const auto found = std::ranges::find_if(_metaWeapons, [type](MetaWeapon* each) { return each->_pType() == type; });
    return found != _metaWeapons.end() ? *found : nullptr;
}

Ref<MetaWeaponCategory> MetaWeaponManager::GetWeaponCategoryFromType(MetaWeaponCategory::eType type) {
    const auto found = std::ranges::find(_metaCategory, type, &MetaWeaponCategory::_pType);
    return found != _metaCategory.end() ? *found : nullptr;
}

void MetaWeaponManager::SetActiveWeapon(Ref<MetaWeapon> weapon) {
    // Choosing the active weapon again neither writes to the store nor raises the event.
    if (weapon != _activeWeapon) {
        _activeWeapon = weapon;
        SaveEquippedGun();
        _OnWeaponSelected.Raise();
    }
}

MetaWeapon::eType MetaWeaponManager::GetEquippedGun() {
    // The store holds the enumerator's number, so reordering eType would make an old save point to
    // another weapon.
    return static_cast<MetaWeapon::eType>(Store::GetInt(SAVE_KEY_EQUIPPED));
}

float MetaWeaponManager::CalculateScoreMultiplierContributon(MetaWeaponCategory::eType categoryType) {
    const Ref<MetaWeaponCategory> category = GetWeaponCategoryFromType(categoryType);
    if (!category) {
        return 0;
    }
    float sum = 0;
    for (const MetaWeapon::eType type : category->_pWeaponTypes()) {
        const Ref<MetaWeapon> weapon = GetWeaponFromType(type);
        // Unlocked weapons giving 0.5 and 0.25 beside a locked one add up to 0.75.
        if (weapon && !weapon->_pIsLocked()) {
            sum += weapon->_pScoreMultiplierContribution();
        }
    }
    return sum;
}

float MetaWeaponManager::_pScoreMultiplierContribution() {
    // The bonus comes from the whole category of the active weapon, not from that weapon alone.
    return _activeWeapon ? CalculateScoreMultiplierContributon(_activeWeapon->_pCategoryType()) : 0;
}

bool MetaWeaponManager::IsAnyWeaponUnlockable() {
    // Looks at the lock alone, not at prices or balance.
    return std::ranges::any_of(_metaWeapons, &MetaWeapon::_pIsLocked);
}

bool MetaWeaponManager::IsAnyWeaponUpgradable() {
    return std::ranges::any_of(_metaWeapons, &MetaWeapon::_pCanUpgrade);
}

void MetaWeaponManager::OnWeaponUnlocked(const MetaWeapon& weapon, const PurchaseCost& unlockCost) {
    // Called by the weapon itself once its new state is saved.
    _OnWeaponUnlocked.Raise(weapon._pType(), unlockCost);
}

void MetaWeaponManager::OnWeaponUpgraded(const MetaWeapon& weapon, const PurchaseCost& upgradeCost) {
    _OnWeaponUpgraded.Raise(weapon._pType(), upgradeCost);
}

void MetaWeaponManager::LoadCategories() {
    _metaCategory = MetaResources::LoadCopies<MetaWeaponCategory>(MetaResources::GAME_DATA_WEAPON_CATEGORIES_PATH);
    for (const Ref<MetaWeaponCategory>& category : _metaCategory) {
        // Empties the type lists, so this has to happen before LoadWeapons fills them.
        category->Initialise();
    }
    Log::Info("MetaWeaponManager> Loaded {} categories", _metaCategory.size());
}

void MetaWeaponManager::LoadWeapons() {
    _metaWeapons = MetaResources::LoadCopies<MetaWeapon>(MetaResources::GAME_DATA_WEAPONS_PATH);
    for (const Ref<MetaWeapon>& weapon : _metaWeapons) {
        weapon->Initialise();
        if (const Ref<MetaWeaponCategory> category = GetWeaponCategoryFromType(weapon->_pCategoryType())) {
            category->AddWeaponType(weapon->_pType());
        } else {
            // The weapon stays loaded and can be equipped, but it counts towards no category's
            // bonus.
            Log::Error("[MetaWeaponManager] Failed to find category: {}", EnumName(weapon->_pCategoryType()));
        }
    }
    Log::Info("MetaWeaponManager> Loaded {} weapons", _metaWeapons.size());
}

void MetaWeaponManager::EquipSavedWeapon() {
    const Ref<MetaWeapon> saved = GetWeaponFromType(GetEquippedGun());
    // A stored type without a loaded weapon falls back to PISTOL_1, which SetActiveWeapon then
    // saves; if that is missing too, nothing is equipped here.
    if (const Ref<MetaWeapon> weapon = saved ? saved : GetWeaponFromType(MetaWeapon::eType::PISTOL_1)) {
        SetActiveWeapon(weapon);
    }
}

void MetaWeaponManager::SaveEquippedGun() {
    Store::SetInt(SAVE_KEY_EQUIPPED, static_cast<int>(_activeWeapon->_pType()));
}
