#pragma once

#include <optional>
#include <string>
#include <vector>

/// The records of the analytics events, and the blocks that they share. What is absent is sent as null.
namespace AnalyticsData {

using Text = std::optional<std::string>;
using Number = std::optional<int>;
using Flag = std::optional<bool>;

/// The player, as every event describes them.
struct GlobalData {
    Text mainKyrel;
    Text environment;
    Number userXP;
    Number characterLevel;
    Number hardCurrencyBalance;
    Number softCurrencyBalance;
    Number tokenBalance;
    Number userLevel;
};

/// What the player got.
struct CurrencyReceivedData {
    Number hardCurrencyReceived;
    Number softCurrencyReceived;
    Number tokenReceived;
};

/// What the player paid.
struct CurrencySpendData {
    Number hardCurrencySpend;
    Number softCurrencySpend;
    Number tokenSpend;
};

/// The run or the mission that an event belongs to.
struct MissionData {
    Text missionID;
    Text missionType;
    Text missionName;
};

/// The heroine's ability and her weapon.
struct ActiveSkillWeaponData {
    Text activeSkill;
    Text activeWeapon;
};

/// Something in a product that is no money.
struct Item {
    Number itemAmount;
    Text itemName;
    Text itemType;
};

/// Money in a product.
struct VirtualCurrency {
    Text virtualCurrencyType;
    Text virtualCurrencyName;
    Number virtualCurrencyAmount;
};

/// What changed hands.
struct Product {
    std::vector<Item> items;
    std::vector<VirtualCurrency> virtualCurrencies;
};

/// A named product that was given.
struct RewardData {
    Text rewardName;
    Product rewardProducts;
};

/// A tutorial reached a step.
struct TutorialStepData {
    Text tutorialName;
    Text stepType;
    Number tutorialStepID;
    Text tutorialStepName;
    GlobalData globalData;
    CurrencyReceivedData currencyReceivedData;
};

/// A heroine was unlocked or ranked up.
struct CharacterLevelUpData {
    GlobalData globalData;
    CurrencySpendData currencySpendData;
};

/// The player set out with another heroine.
struct MainKyrelSwapData {
    Text oldKyrel;
    Text newKyrel;
    GlobalData globalData;
};

/// A weapon was unlocked or upgraded.
struct WeaponLevelUpData {
    Number weaponLevel;
    Text weaponType;
    Text weaponName;
    GlobalData globalData;
    CurrencySpendData currencySpendData;
};

/// Another weapon was equipped.
struct WeaponSwapData {
    Text oldWeapon;
    Text newWeapon;
    GlobalData globalData;
};

/// A run began.
struct MissionStartedData {
    Flag isTutorial;
    Number multiplaierPercent;
    GlobalData globalData;
    MissionData missionData;
    ActiveSkillWeaponData activeSkillWeaponData;
};

/// The player left a run.
struct MissionAbandonedData {
    Flag isTutorial;
    Number reviveCost;
    Text abandonedType;
    GlobalData globalData;
    MissionData missionData;
    ActiveSkillWeaponData activeSkillWeaponData;
};

/// A run ended, in failure or in success.
struct MissionFailedData {
    Text segmentDifficulty;
    Flag isTutorial;
    Number reviveCost;
    Number multiplaierPercent;
    Text obstacleKill;
    Number userScore;
    Number powerUPCollectedHeadStart;
    Number powerUPCollectedExtraShield;
    Number powerUPCollectedRevive;
    Number powerUPShownMagnet;
    Number powerUPShownShield;
    Number powerUPShownDoubleScore;
    Number powerUPShownDoubleCoins;
    Number powerUPShownHelicopterRide;
    Number powerUPCollectedMagnet;
    Number powerUPCollectedShield;
    Number powerUPCollectedDoubleScore;
    Number powerUPCollectedDoubleCoins;
    Number powerUPCollectedHelicopterRide;
    Number missionPlayTime;
    Number missionRunDistance;
    Number hardCurrencyRevive;
    Number rvRevive;
    Number softCurrencyCollected;
    Number avgFPS;
    Text styleID;
    Text segmentID;
    Number segmentOrder;
    Number missionProgress;
    GlobalData globalData;
    MissionData missionData;
    ActiveSkillWeaponData activeSkillWeaponData;
};

/// A mission was given to the player.
struct MissionAvailableData {
    Flag isTutorial;
    Text missionDifficulty;
    Text missionDesc;
    GlobalData globalData;
    MissionData missionData;
};

/// The player skipped a mission.
struct MissionSkippedData {
    Flag isTutorial;
    Text missionDifficulty;
    Number hardCurrencySpend;
    Text skipType;
    Text missionDesc;
    GlobalData globalData;
    MissionData missionData;
};

/// A mission was claimed.
struct MissionCompletedData {
    Flag isTutorial;
    Text missionDifficulty;
    Text missionDesc;
    GlobalData globalData;
    MissionData missionData;
    ActiveSkillWeaponData activeSkillWeaponData;
    std::optional<RewardData> rewardData;
};

/// The heroine picked something up.
struct ItemCollectedData {
    Flag isTutorial;
    Text itemCollectedName;
    GlobalData globalData;
    MissionData missionData;
    std::optional<RewardData> rewardData;
};

/// A revive was offered.
struct MissionReviveImpressionData {
    Flag isTutorial;
    Text revivePopupType;
    GlobalData globalData;
    MissionData missionData;
    ActiveSkillWeaponData activeSkillWeaponData;
};

/// The heroine was revived.
struct MissionReviveData {
    Flag isTutorial;
    Text revivePopupType;
    Text reviveType;
    Number reviveCost;
    GlobalData globalData;
    MissionData missionData;
    ActiveSkillWeaponData activeSkillWeaponData;
};

/// A reward video was watched.
struct RvWatchedData {
    Text rvType;
    GlobalData globalData;
    MissionData missionData;
    CurrencyReceivedData currencyReceivedData;
};

/// A reward was granted.
struct AchievementData {
    Flag isTutorial;
    Text achievementID;
    Text achievementName;
    Text rewardType;
    Text achievementSource;
    Flag rvDoubleReward;
    GlobalData globalData;
    MissionData missionData;
    std::optional<RewardData> rewardData;
};

/// A shop was shown.
struct ShopEnteredData {
    Text shopSource;
    Text shopID;
    Text shopName;
    GlobalData globalData;
};

/// A shop's button was pressed.
struct ShopClickedData {
    Text shopID;
    Text shopName;
    Text shopSource;
    Text buttonID;
    GlobalData globalData;
};

/// Something was bought.
struct TransactionData {
    Text shopID;
    Text shopName;
    Text shopSource;
    Text buttonID;
    Text transactionType;
    Text transactionName;
    GlobalData globalData;
    MissionData missionData;
    std::optional<Product> productsReceived;
    std::optional<Product> productsSpent;
};

/// The player's level rose.
struct LevelUpData {
    Text levelUpName;
    Text skinName;
    GlobalData globalData;
};

} // namespace AnalyticsData
