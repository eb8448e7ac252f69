#pragma once

#include "meta/weapons/MetaWeapon.h"

class MetaWeaponManagerSettings;

/// Owns the weapons, their categories and the choice of the equipped one.
class MetaWeaponManager {
public:
    static inline Event<MetaWeapon::eType, const PurchaseCost&> _OnWeaponUnlocked;
    static inline Event<MetaWeapon::eType, const PurchaseCost&> _OnWeaponUpgraded;
    static inline Event<> _OnWeaponSelected;

    static void Initialise();

    static bool _pIsInitialised() { return _isInitialised; }
    static const std::vector<Ref<MetaWeapon>>& _pMetaWeapons() { return _metaWeapons; }
    static Ref<MetaWeapon> _pActiveWeapon() { return _activeWeapon; }
    /// -1 without settings, which makes every weapon maxed out.
    static int _pWeaponLevelMax();
    static Ref<MetaWeapon> GetWeaponFromType(MetaWeapon::eType type);
    static Ref<MetaWeaponCategory> GetWeaponCategoryFromType(MetaWeaponCategory::eType type);

    static void SetActiveWeapon(Ref<MetaWeapon> weapon);
    /// The saved choice.
    static MetaWeapon::eType GetEquippedGun();

    /// The sum over the category's unlocked weapons.
    static float CalculateScoreMultiplierContributon(MetaWeaponCategory::eType categoryType);
    /// The same for the equipped weapon's category.
    static float _pScoreMultiplierContribution();
    static bool IsAnyWeaponUnlockable();
    static bool IsAnyWeaponUpgradable();

    /// For `MetaWeapon`: these raise the events.
    static void OnWeaponUnlocked(const MetaWeapon& weapon, const PurchaseCost& unlockCost);
    static void OnWeaponUpgraded(const MetaWeapon& weapon, const PurchaseCost& upgradeCost);

private:
    static void LoadCategories();
    static void LoadWeapons();
    static void EquipSavedWeapon();
    static void SaveEquippedGun();

    static inline std::vector<Ref<MetaWeaponCategory>> _metaCategory;
    static inline std::vector<Ref<MetaWeapon>> _metaWeapons;
    static inline Ref<MetaWeapon> _activeWeapon;
    static inline Ref<MetaWeaponManagerSettings> _settings;
    static inline bool _isInitialised = false;
};
