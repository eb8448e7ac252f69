/*
 * Joins a weapon's authored values with the player's progress on it, which is a level and a lock.
 * Bonus, upgrade price and unlock kind are worked out on each call, so no derived value has to be
 * kept in step. Initialise must run before level and lock reflect the saved state. The setters
 * change the member in memory and save nothing.
 */
#pragma once

#include "meta/SavedRecord.h"
#include "meta/weapons/MetaWeaponCategory.h"

/// A weapon: its definition and, in the manager's copy, its level and whether it is still locked.
class MetaWeapon : public Record {
    ENGINE_TYPE(MetaWeapon, Record)

public:
    using eType = eWeaponType;
    enum class eMod { NONE, LASER, HOLOPOINT, TRACER, SILENCER, SCOPE };
    // START is a weapon open from the outset; NULL_ is a locked one with no price above 0.
    enum class EUnlockType { NULL_, START, COINS, GEMS };

    /// NONE included.
    static std::vector<eType> _pAllTypes();

    eType _pType() const { return _type; }
    // The type also makes up the save key, so after a change Save writes to another entry.
    void _pType(eType value) { _type = value; }
    MetaWeaponCategory::eType _pCategoryType() const { return _categoryType; }
    // Does not move the weapon between the categories' lists, which the manager fills while
    // loading.
    void _pCategoryType(MetaWeaponCategory::eType value) { _categoryType = value; }
    float _pDamage() const { return _damage; }
    void _pDamage(float value) { _damage = value; }
    eMod _pMod() const { return _modification; }
    void _pMod(eMod value) { _modification = value; }
    float _pBaseScoreMultipler() const { return _baseScoreMultipler; }
    void _pBaseScoreMultipler(float value) { _baseScoreMultipler = value; }
    float _pMultiplierIncrease() const { return _multiplierIncrease; }
    void _pMultiplierIncrease(float value) { _multiplierIncrease = value; }
    bool _pStartLocked() const { return _startLocked; }
    // Leaves the current lock alone; the value is copied to it only when Initialise finds no sound
    // saved state.
    void _pStartLocked(bool value) { _startLocked = value; }
    int _pUnlockCostCoins() const { return _unlockCostCoins; }
    void _pUnlockCostCoins(int value) { _unlockCostCoins = value; }
    int _pUnlockCostGems() const { return _unlockCostGems; }
    void _pUnlockCostGems(int value) { _unlockCostGems = value; }
    int _pUpgradeCostCoinsBase() const { return _upgradeCostCoinsBase; }
    void _pUpgradeCostCoinsBase(int value) { _upgradeCostCoinsBase = value; }
    float _pUpgradeCostCoinsMultiplier() const { return _upgradeCostCoinsMultiplier; }
    void _pUpgradeCostCoinsMultiplier(float value) { _upgradeCostCoinsMultiplier = value; }

    int _pLevel() const { return _level; }
    bool _pIsLocked() const { return _isLocked; }
    Ref<Sprite> _pUnlockedImage() const { return _unlockedImage; }
    Ref<Sprite> _pLockedImage() const { return _lockedImage; }
    /// The templates load on first use, so that start-up does not read twenty models.
    Ref<SceneObject> _pWeaponPrefab() const;
    Ref<SceneObject> _pGameplayPrefab() const;

    std::string _pName() const;
    std::string _pDescription() const;
    // Does not look at the lock; the manager leaves locked weapons out of its sum.
    float _pScoreMultiplierContribution() const;
    float _pScoreMultiplierContributionStep() const { return _multiplierIncrease; }
    bool _pIsLevelMaxedOut() const;
    // Price and balance play no part.
    bool _pCanUpgrade() const;
    // Gives a figure at the top level too, so ask _pCanUpgrade first.
    int _pUpgradeCostCoins() const { return GetUpgradeCostCoins(_level); }
    int GetUpgradeCostCoins(int fromLevel) const;
    EUnlockType _pUnlockType() const;
    std::string _pPrefsSaveString() const;

    /// Loads its saved state, or writes the first one.
    void Initialise();
    void Save() const;
    /// The cost is only passed on to listeners; nothing is charged.
    void Unlock(const PurchaseCost& unlockCost);
    // Climbs one level; a locked or maxed-out weapon only logs an error.
    void Upgrade(const PurchaseCost& upgradeCost);

private:
    // Fills level and lock from the store; the caller must set defaults unless the result is
    // SOUND.
    SavedRecord::eRead Load();

    eType _type = eType::PISTOL_1;
    MetaWeaponCategory::eType _categoryType = MetaWeaponCategory::eType::PISTOL;
    float _damage = 0;
    eMod _modification = eMod::NONE;
    float _baseScoreMultipler = 0;
    float _multiplierIncrease = 0;
    bool _startLocked = false;
    // Name and description are passed through Localise before they are shown.
    std::string _name;
    std::string _description;
    int _unlockCostCoins = 0;
    int _unlockCostGems = 0;
    int _upgradeCostCoinsBase = 0;
    float _upgradeCostCoinsMultiplier = 0;
    Ref<Sprite> _unlockedImage;
    Ref<Sprite> _lockedImage;
    std::string _weaponPrefab;
    std::string _gameplayPrefab;

    // Level and lock are not among the described fields; they live in the store.
    int _level = 1;
    bool _isLocked = false;
    // Mutable because a const getter sets it.
    mutable bool _hasToldOfMissingTemplate = false;
};
