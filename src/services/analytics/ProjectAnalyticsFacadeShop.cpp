// The analytics facade's reports of rewards, reward videos and shops.

#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardManager.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/AnalyticsService.h"

using namespace AnalyticsData;
using namespace AnalyticsParameters;

namespace {

using Facade = ProjectAnalyticsFacade;

// Serves both overloads of OnRewardVideoAdWatched: one turns the enum into text, the other
// compares a given text with the revive entry, so changing that entry here keeps the two in step.
constexpr ParamValue<Facade::ERewardVideoAdType> _sRewardVideoAdTypeParamValues[] = {
    {Facade::ERewardVideoAdType::DAILY, "rvDaily"},
    {Facade::ERewardVideoAdType::MISSION_REVIVE, "rvRevive"},
};

// Read together with the table below under the same key: this one names the kind of reward, the
// other what earned it. A source needs an entry in both, or OnRewardCollected refuses it.
constexpr ParamValue<Rewards::ERewardSourceType> _sRewardCollectedTypeParamValues[] = {
    {Rewards::ERewardSourceType::DAILY_EVENT, "Daily event"},
    {Rewards::ERewardSourceType::TROPHY_ROAD, "Trophy road"},
    {Rewards::ERewardSourceType::KYREL_BRIEFCASE, "Kyrel briefcase"},
    {Rewards::ERewardSourceType::WEAPON_BRIEFCASE, "Weapon briefcase"},
    {Rewards::ERewardSourceType::DAILY_VIDEO, "Daily video"},
    {Rewards::ERewardSourceType::RATE_APP, "Rate app"},
};

// Texts may repeat. DAILY_EVENT and KYREL_BRIEFCASE both give "mission completion", and only the
// reward type from the table above tells them apart.
constexpr ParamValue<Rewards::ERewardSourceType> _sAchievementSourceParamValues[] = {
    {Rewards::ERewardSourceType::DAILY_EVENT, "mission completion"},
    {Rewards::ERewardSourceType::TROPHY_ROAD, "score milestone"},
    {Rewards::ERewardSourceType::KYREL_BRIEFCASE, "mission completion"},
    {Rewards::ERewardSourceType::WEAPON_BRIEFCASE, "soft currency"},
    {Rewards::ERewardSourceType::DAILY_VIDEO, "rv"},
    {Rewards::ERewardSourceType::RATE_APP, "App rated"},
};

// An item type that is missing here blocks the whole report, even when its source is known.
constexpr ParamValue<Rewards::ERewardItemType> _sRewardCollectedItemTypeParamValues[] = {
    {Rewards::ERewardItemType::COIN, "softCurrency"}, {Rewards::ERewardItemType::GEM, "hardCurrency"},
    {Rewards::ERewardItemType::TOKEN, "token"},       {Rewards::ERewardItemType::BOOST, "powerUp"},
    {Rewards::ERewardItemType::WEAPON, "weapon"},     {Rewards::ERewardItemType::LEVEL_UP, "levelUp"},
    {Rewards::ERewardItemType::FEATURE, "feature"},   {Rewards::ERewardItemType::KYREL_UNLOCK, "kyrelUnlock"},
};

constexpr ParamValue<PurchaseCost::EType> _sProductVirtualCurrencyTypeParamValues[] = {
    {PurchaseCost::EType::SOFT_CURRENCY, "GRIND"},
    {PurchaseCost::EType::HARD_CURRENCY, "PREMIUM"},
};

// Keep the same cost types here as in the table above: OnPurchaseItem refuses a purchase by that
// table alone, and a name missing here would give no error line.
constexpr ParamValue<PurchaseCost::EType> _sProductVirtualCurrencyNameParamValues[] = {
    {PurchaseCost::EType::SOFT_CURRENCY, "Coins"},
    {PurchaseCost::EType::HARD_CURRENCY, "Diamonds"},
};

constexpr ParamValue<Facade::EShopType> _sShopTypeParamValues[] = {
    {Facade::EShopType::SHOP_POPULAR, "Popular"},
    {Facade::EShopType::SHOP_POWERUPS, "Power_Ups"},
    {Facade::EShopType::ARMOURY, "Armoury"},
    {Facade::EShopType::BOOSTS, "Boosts"},
};

constexpr ParamValue<Facade::EShopSource> _sShopSourceParamValues[] = {
    {Facade::EShopSource::MAIN_MENU_TAB, "HQ_button_click"},
    {Facade::EShopSource::MAIN_MENU_PLAY, "Play_Mission"},
    {Facade::EShopSource::MISSION, "Mission"},
};

// The result serves as both id and name of the achievement. An unlock or a feature is named by its
// enumerator, without an amount; other rewards join amount and name, so 50 of something named Gems
// becomes "50 Gems", and another amount makes another id.
std::string LabelOf(const RewardDefinition& reward) {
    switch (reward._pRewardItemType()) {
    case Rewards::ERewardItemType::KYREL_UNLOCK:
        return "UNLOCK " + EnumName(reward._pKyrelType());
    case Rewards::ERewardItemType::FEATURE:
        return EnumName(reward._pFeatureType());
    default:
        return fmt::format("{} {}", reward._pRewardItemAmount(), reward._pRewardNameNode());
    }
}

// Returns gems, coins and tokens in this order, which must match the order of the record's fields.
// At most one of them is not zero: a reward of 50 gems gives 50, 0, 0, and a weapon gives three
// zeros.
CurrencyReceivedData CurrencyOf(const std::string& rewardId) {
    const Ref<RewardManager> rewards = RewardManager::_pInstance();
    // An empty id, the default of the public calls, skips the lookup. With no reward, whatever the
    // cause, the amounts are all 0 and the video is still reported.
    const Ref<RewardDefinition> reward = rewards && !rewardId.empty() ? rewards->FindReward(rewardId) : nullptr;
    const auto amountOf = [reward](Rewards::ERewardItemType type) {
        return reward && reward->_pRewardItemType() == type ? reward->_pRewardItemAmount() : 0;
    };
    using enum Rewards::ERewardItemType;
    return {amountOf(GEM), amountOf(COIN), amountOf(TOKEN)};
}

/// Fills what the events of a shop share. False, with an error line, when the shop or the source has no text.
template <class Data>
bool AddShopParameters(Data& data, Facade::EShopType shopType, Facade::EShopSource shopSource,
                       const std::string& operation) {
    // The shop is tested first and the second test is skipped if it fails, so a bad report logs
    // one line. The texts are written straight into the caller's event, which must not be sent
    // when this returns false.
    if (!RequireText(_sShopTypeParamValues, shopType, operation + ": Invalid shopType", data.shopID) ||
        !RequireText(_sShopSourceParamValues, shopSource, operation + ": Invalid shopSource", data.shopSource)) {
        return false;
    }
    // A shop has one text for id and name, copied after the check so that it is known to be there.
    data.shopName = data.shopID;
    AddGlobalParameters(data.globalData);
    return true;
}

} // namespace

// Only this overload can refuse a video, because the string overload takes its text as it comes.
void ProjectAnalyticsFacade::OnRewardVideoAdWatched(ERewardVideoAdType rvType, const std::string& rewardId) {
    Text typeText;
    if (RequireText(_sRewardVideoAdTypeParamValues, rvType, "OnRewardVideoAdWatched: Invalid rvType", typeText)) {
        OnRewardVideoAdWatched(*typeText, rewardId);
    }
}

void ProjectAnalyticsFacade::OnRewardVideoAdWatched(const std::string& rvType, const std::string& rewardId) {
    RvWatchedData data;
    data.rvType = rvType;
    AddGlobalParameters(data.globalData);
    // The lookup gives an optional, which equals a string only if it holds that same text. A
    // caller that passes "rvRevive" as plain text therefore gets the mission block too, while
    // other videos leave it unfilled.
    if (rvType == FindText(_sRewardVideoAdTypeParamValues, ERewardVideoAdType::MISSION_REVIVE)) {
        AddRunMissionParameters(data.missionData);
    }
    data.currencyReceivedData = CurrencyOf(rewardId);
    AnalyticsService::Instance().Notify_RvWatched(data);
}

// The reward must not be null: its item type is read as soon as the source has passed both tables.
void ProjectAnalyticsFacade::OnRewardCollected(Rewards::ERewardSourceType rewardSource, Ref<RewardDefinition> reward) {
    constexpr const char* INVALID_SOURCE = "OnRewardCollected: Invalid rewardSource";
    AchievementData data;
    Text itemType;
    if (!RequireText(_sRewardCollectedTypeParamValues, rewardSource, INVALID_SOURCE, data.rewardType) ||
        !RequireText(_sAchievementSourceParamValues, rewardSource, INVALID_SOURCE, data.achievementSource) ||
        !RequireText(_sRewardCollectedItemTypeParamValues, reward->_pRewardItemType(),
                     "OnRewardCollected: Invalid reward item type", itemType)) {
        return;
    }
    const std::string label = LabelOf(*reward);
    data.isTutorial = false;
    data.achievementID = label;
    data.achievementName = label;
    data.rvDoubleReward = false;
    AddGlobalParameters(data.globalData);
    AddRunMissionParameters(data.missionData);
    // The label is also the item name, so for rewards such as currency the amount is sent twice,
    // once inside the name and once as a number.
    AddRewardItemParameters(data.rewardData, *itemType, label, reward->_pRewardItemAmount());
    AnalyticsService::Instance().Notify_Achievement(data);
}

void ProjectAnalyticsFacade::OnShopEntered(EShopType shopType, EShopSource shopSource) {
    ShopEnteredData data;
    // The operation name is only the start of the error line; it does not enter the event.
    if (AddShopParameters(data, shopType, shopSource, "OnShopEntered")) {
        AnalyticsService::Instance().Notify_ShopEntered(data);
    }
}

void ProjectAnalyticsFacade::OnShopClicked(EShopType shopType, EShopSource shopSource, const std::string& buttonId) {
    ShopClickedData data;
    if (AddShopParameters(data, shopType, shopSource, "OnShopClicked")) {
        data.buttonID = buttonId;
        AnalyticsService::Instance().Notify_ShopClicked(data);
    }
}

void ProjectAnalyticsFacade::OnPurchasePowerUpUnlock(EShopSource shopSource, MetaPowerUp::EType powerUpType,
                                                     const PurchaseCost& purchaseCost) {
    // The kind of purchase decides the shop, so the caller gives only the source. Unlocking and
    // upgrading the same power-up differ in the item type alone.
    OnPurchaseItem(EShopType::SHOP_POWERUPS, shopSource, "Power_Up_Unlock", EnumName(powerUpType), purchaseCost);
}

void ProjectAnalyticsFacade::OnPurchasePowerUpUpgrade(EShopSource shopSource, MetaPowerUp::EType powerUpType,
                                                      const PurchaseCost& purchaseCost) {
    OnPurchaseItem(EShopType::SHOP_POWERUPS, shopSource, "Power_Up_Upgrade", EnumName(powerUpType), purchaseCost);
}

void ProjectAnalyticsFacade::OnPurchaseWeaponBriefcase(EShopSource shopSource, eWeaponCategoryType weaponCategory,
                                                       const PurchaseCost& purchaseCost) {
    // The enumerator's name becomes the item name, here and in the power-up and boost wrappers, so
    // renaming an enumerator changes what the events say.
    OnPurchaseItem(EShopType::ARMOURY, shopSource, "Weapon_Briefcase", EnumName(weaponCategory), purchaseCost);
}

void ProjectAnalyticsFacade::OnPurchaseRunMissionBoost(EShopSource shopSource, MetaBoost::EType boostType,
                                                       const PurchaseCost& purchaseCost) {
    OnPurchaseItem(EShopType::BOOSTS, shopSource, "Boost", EnumName(boostType), purchaseCost);
}

// Sends a purchase as a trade of one item for one price. A boost bought for 100 coins through
// OnPurchaseRunMissionBoost becomes one item of type "Boost" against 100 of "Coins", type "GRIND".
void ProjectAnalyticsFacade::OnPurchaseItem(EShopType shopType, EShopSource shopSource, const std::string& itemType,
                                            const std::string& itemName, const PurchaseCost& purchaseCost) {
    TransactionData data;
    VirtualCurrency price;
    // The wrappers end up here too, so an error line for one of them starts with OnPurchaseItem. A
    // cost that is neither soft nor hard currency is refused before anything is sent.
    if (!AddShopParameters(data, shopType, shopSource, "OnPurchaseItem") ||
        !RequireText(_sProductVirtualCurrencyTypeParamValues, purchaseCost._pType(),
                     "OnPurchaseItem: Invalid purchase cost type", price.virtualCurrencyType)) {
        return;
    }
    price.virtualCurrencyName = FindText(_sProductVirtualCurrencyNameParamValues, purchaseCost._pType());
    price.virtualCurrencyAmount = purchaseCost._pHardSoftCurrencyAmount();

    // No button id is passed in for a purchase, so the item's name takes its place.
    data.buttonID = itemName;
    data.transactionType = "TRADE";
    data.transactionName = "collect";
    AddRunMissionParameters(data.missionData);
    // Each emplace creates the list holder in its field and returns it, so the entry can be added
    // in the same statement. The named initialisers have to follow the order in which the struct
    // declares its fields.
    data.productsReceived.emplace().items.push_back({.itemAmount = 1, .itemName = itemName, .itemType = itemType});
    data.productsSpent.emplace().virtualCurrencies.push_back(price);
    AnalyticsService::Instance().Notify_Transaction(data);
}
