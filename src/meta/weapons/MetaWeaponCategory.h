#pragma once

#include "meta/economy/PurchaseCost.h"
#include "meta/weapons/WeaponTypes.h"

class RewardSet;

/// A family of weapons, which share a score bonus and a briefcase.
class MetaWeaponCategory : public Record {
    ENGINE_TYPE(MetaWeaponCategory, Record)

public:
    using eType = eWeaponCategoryType;

    eType _pType() const { return _type; }
    const PurchaseCost& _pBriefcaseCost() const { return _briefcaseCost; }
    Ref<RewardSet> _pBriefcaseRewardSet() const { return _briefcaseRewardSet; }
    /// In the order in which the weapons were loaded.
    const std::vector<eWeaponType>& _pWeaponTypes() const { return _weaponTypes; }
    std::string _pArmouryBonusTitle() const;

    void Initialise();
    void AddWeaponType(eWeaponType weaponType);

private:
    eType _type = eType::NONE;
    PurchaseCost _briefcaseCost;
    Ref<RewardSet> _briefcaseRewardSet;
    std::string _armouryBonusTitle;

    std::vector<eWeaponType> _weaponTypes;
};
