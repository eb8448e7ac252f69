/*
 * Describes the fields of a reward and guards those that depend on its kind. One record has a slot
 * for each of several kinds, but `_itemType` decides which slot counts; the getters for the others
 * log an error and return the empty value of their type. Callers should look at `_pRewardItemType`
 * first. Amount, icons and texts have no such guard.
 */
#include "meta/rewards/RewardDefinition.h"

#include "engine/canvas/Sprite.h"
#include "ui/text/Localise.h"

using ERewardItemType = Rewards::ERewardItemType;

ENGINE_DESCRIBE(RewardDefinition, type) {
    type.Field("_rewardId", &RewardDefinition::_rewardId)
        .Field("_rewardNameNode", &RewardDefinition::_rewardNameNode)
        .Field("_itemType", &RewardDefinition::_itemType)
        .Field("_kyrelType", &RewardDefinition::_kyrelType)
        .Field("_boostType", &RewardDefinition::_boostType)
        .Field("_weaponType", &RewardDefinition::_weaponType)
        .Field("_featureType", &RewardDefinition::_featureType)
        .Field("_itemAmount", &RewardDefinition::_itemAmount)
        .Field("_isOneOff", &RewardDefinition::_isOneOff)
        .Field("_rewardIcon", &RewardDefinition::_rewardIcon)
        .Field("_rewardIconLocked", &RewardDefinition::_rewardIconLocked)
        .Field("_trRequiredXP", &RewardDefinition::_trRequiredXP)
        .Field("_trText2", &RewardDefinition::_trText2)
        .Field("_trTextColor", &RewardDefinition::_trTextColor);
}

// Looked up on each call; the field itself holds the key.
std::string RewardDefinition::_pRewardNameNode() const {
    return Localise(_rewardNameNode);
}

// Two kinds share this slot: tokens for a kyrel and the kyrel itself. With BOOST, for example, the
// result is NONE even if the record has a kyrel type filled in.
MetaKyrel::eType RewardDefinition::_pKyrelType() const {
    if (_itemType != ERewardItemType::TOKEN && _itemType != ERewardItemType::KYREL_UNLOCK) {
        Log::Error("[RewardDefinition] Can't get kyrel type. Not token or kyrel_unlock reward type");
        return MetaKyrel::eType::NONE;
    }
    return _kyrelType;
}

MetaBoost::EType RewardDefinition::_pBoostType() const {
    if (_itemType != ERewardItemType::BOOST) {
        Log::Error("[RewardDefinition] Can't get boost type for non-boost reward");
        return MetaBoost::EType::NULL_;
    }
    return _boostType;
}

MetaWeapon::eType RewardDefinition::_pWeaponType() const {
    if (_itemType != ERewardItemType::WEAPON) {
        Log::Error("[RewardDefinition] Can't get weapon type for non-weapon reward");
        return MetaWeapon::eType::NONE;
    }
    return _weaponType;
}

MetaFeatureManager::EFeatureType RewardDefinition::_pFeatureType() const {
    if (_itemType != ERewardItemType::FEATURE) {
        Log::Error("[RewardDefinition] Can't get feature type for non-feature reward");
        return MetaFeatureManager::EFeatureType::NULL_;
    }
    return _featureType;
}

// Shows the name's key, not the localised text, so a log line reads the same in each language.
std::string RewardDefinition::ToString() const {
    return fmt::format("[{}|{}|{}]", _rewardId, _rewardNameNode, EnumName(_itemType));
}
