/*
 * Collects the weapon types of a category, emptied by Initialise and then filled through
 * AddWeaponType, and describes its authored fields to the engine.
 */
#include "meta/weapons/MetaWeaponCategory.h"

#include "meta/rewards/RewardSet.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(MetaWeaponCategory, type) {
    type.Field("_type", &MetaWeaponCategory::_type)
        .Field("_briefcaseCost", &MetaWeaponCategory::_briefcaseCost)
        .Field("_briefcaseRewardSet", &MetaWeaponCategory::_briefcaseRewardSet)
        .Field("_armouryBonusTitle", &MetaWeaponCategory::_armouryBonusTitle);
}

std::string MetaWeaponCategory::_pArmouryBonusTitle() const {
    return Localise(_armouryBonusTitle);
}

void MetaWeaponCategory::Initialise() {
    _weaponTypes.clear();
}

void MetaWeaponCategory::AddWeaponType(eWeaponType weaponType) {
    // Each type enters once, so a sum over the list counts no weapon twice.
    if (std::ranges::find(_weaponTypes, weaponType) == _weaponTypes.end()) {
        _weaponTypes.push_back(weaponType);
    }
}
