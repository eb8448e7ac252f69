#pragma once

#include "meta/boosts/MetaBoost.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/rewards/Rewards.h"
#include "meta/weapons/MetaWeapon.h"

/// One thing that the player can be given. It is shared as loaded; `RewardManager` knows whether it was received.
class RewardDefinition : public Record {
    ENGINE_TYPE(RewardDefinition, Record)

public:
    const std::string& _pRewardId() const { return _rewardId; }
    /// The localised name.
    std::string _pRewardNameNode() const;
    Rewards::ERewardItemType _pRewardItemType() const { return _itemType; }
    int _pRewardItemAmount() const { return _itemAmount; }
    bool _pIsOneOff() const { return _isOneOff; }

    /// Asking these of another kind of reward is an error.
    MetaKyrel::eType _pKyrelType() const;
    MetaBoost::EType _pBoostType() const;
    MetaWeapon::eType _pWeaponType() const;
    MetaFeatureManager::EFeatureType _pFeatureType() const;

    Ref<Sprite> _pRewardIcon() const { return _rewardIcon; }
    void _pRewardIcon(Ref<Sprite> value) { _rewardIcon = value; }
    Ref<Sprite> _pRewardIconLocked() const { return _rewardIconLocked; }
    void _pRewardIconLocked(Ref<Sprite> value) { _rewardIconLocked = value; }

    /// The experience that this reward spans on the trophy road.
    int _pTRRequiredXP() const { return _trRequiredXP; }
    /// The key of its second line there.
    const std::string& _pTRText2() const { return _trText2; }
    Color _pTRDetailTextColor() const { return _trTextColor; }

    std::string ToString() const;

private:
    std::string _rewardId;
    std::string _rewardNameNode;
    Rewards::ERewardItemType _itemType = Rewards::ERewardItemType::NULL_;
    MetaKyrel::eType _kyrelType = MetaKyrel::eType::NONE;
    MetaBoost::EType _boostType = MetaBoost::EType::NULL_;
    MetaWeapon::eType _weaponType = MetaWeapon::eType::NONE;
    MetaFeatureManager::EFeatureType _featureType = MetaFeatureManager::EFeatureType::NULL_;
    int _itemAmount = 1;
    bool _isOneOff = false;
    Ref<Sprite> _rewardIcon;
    Ref<Sprite> _rewardIconLocked;
    int _trRequiredXP = 0;
    std::string _trText2;
    Color _trTextColor = Colors::WHITE;
};
