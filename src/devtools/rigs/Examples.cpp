/*
 * Builds a set of analytics records from fixed values and hands them to the service one after
 * another. The small builders at the top make the blocks that many records share, such as the
 * global and mission data, and the later ones fill one record each from those blocks and plain
 * constants. The builders keep no state and return fresh values, so the order of the sends is set
 * by OnCreate alone.
 */
#include "devtools/rigs/Examples.h"

#include "services/analytics/AnalyticsService.h"

namespace {

using namespace AnalyticsData;

// The text fields share this one string and most number fields share 999, so a sent record cannot
// show whether two fields of the same type were swapped.
constexpr const char* TEXT = "Dummy_Value";
constexpr int NUMBER = 999;
// Filled by position with three equal values, so a new order of the struct's members would go
// unnoticed here.
constexpr CurrencyReceivedData RECEIVED{NUMBER, NUMBER, NUMBER};
constexpr CurrencySpendData SPENT{NUMBER, NUMBER, NUMBER};

GlobalData Global() {
    // This is default-initialised, so a plain number without an initialiser in its type holds an
    // indeterminate value until it is assigned. A number added to the type needs a line here too,
    // and the same goes for the builders below that start from a bare `data`.
    GlobalData data;
    data.mainKyrel = TEXT;
    data.environment = TEXT;
    data.userXP = NUMBER;
    data.characterLevel = NUMBER;
    data.hardCurrencyBalance = NUMBER;
    data.softCurrencyBalance = NUMBER;
    data.tokenBalance = NUMBER;
    return data;
}

MissionData Mission() {
    // The order follows the struct's declaration, and as the same string is passed three times,
    // the compiler cannot notice when that order changes.
    return {TEXT, TEXT, TEXT};
}

ActiveSkillWeaponData SkillAndWeapon() {
    return {TEXT, TEXT};
}

Product DummyProduct() {
    // Each list gets two entries, numbered 1 and 2, so a lost or repeated entry shows up in the
    // output. The number comes first in an item but last in a currency, and the designated names
    // have to stay in the order in which `Product` declares them.
    return {.items = {{1, TEXT, TEXT}, {2, TEXT, TEXT}}, .virtualCurrencies = {{TEXT, TEXT, 1}, {TEXT, TEXT, 2}}};
}

RewardData Reward() {
    return {TEXT, DummyProduct()};
}

TutorialStepData TutorialStep() {
    TutorialStepData data;
    data.tutorialName = TEXT;
    data.stepType = TEXT;
    data.tutorialStepID = NUMBER;
    data.tutorialStepName = TEXT;
    // Global() runs again for each record, so changing the block in one record leaves the others
    // as they were.
    data.globalData = Global();
    data.currencyReceivedData = RECEIVED;
    return data;
}

CharacterLevelUpData CharacterLevelUp() {
    CharacterLevelUpData data;
    data.globalData = Global();
    // Both level-up records carry the currency that was spent, while the tutorial step and the
    // watched video carry the currency received.
    data.currencySpendData = SPENT;
    return data;
}

MainKyrelSwapData MainKyrelSwap() {
    MainKyrelSwapData data;
    data.oldKyrel = TEXT;
    data.newKyrel = TEXT;
    data.globalData = Global();
    return data;
}

WeaponLevelUpData WeaponLevelUp() {
    WeaponLevelUpData data;
    data.weaponLevel = NUMBER;
    data.weaponType = TEXT;
    data.weaponName = TEXT;
    data.globalData = Global();
    data.currencySpendData = SPENT;
    return data;
}

WeaponSwapData WeaponSwap() {
    WeaponSwapData data;
    data.oldWeapon = TEXT;
    data.newWeapon = TEXT;
    data.globalData = Global();
    return data;
}

MissionStartedData MissionStarted() {
    MissionStartedData data;
    data.isTutorial = false;
    data.multiplaierPercent = NUMBER;
    data.globalData = Global();
    data.missionData = Mission();
    data.activeSkillWeaponData = SkillAndWeapon();
    return data;
}

MissionAbandonedData MissionAbandoned() {
    MissionAbandonedData data;
    data.isTutorial = false;
    data.reviveCost = NUMBER;
    data.abandonedType = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    data.activeSkillWeaponData = SkillAndWeapon();
    return data;
}

MissionFailedData MissionFailed() {
    MissionFailedData data;
    data.isTutorial = false;
    data.reviveCost = NUMBER;
    data.multiplaierPercent = NUMBER;
    data.obstacleKill = TEXT;
    data.userScore = NUMBER;
    // The power-up numbers form two groups: head start, extra shield and revive are filled only as
    // collected, while the other five are filled both as shown and as collected. A new power-up of
    // the second kind therefore needs two lines.
    data.powerUPCollectedHeadStart = NUMBER;
    data.powerUPCollectedExtraShield = NUMBER;
    data.powerUPCollectedRevive = NUMBER;
    data.powerUPShownMagnet = NUMBER;
    data.powerUPShownShield = NUMBER;
    data.powerUPShownDoubleScore = NUMBER;
    data.powerUPShownDoubleCoins = NUMBER;
    data.powerUPShownHelicopterRide = NUMBER;
    data.powerUPCollectedMagnet = NUMBER;
    data.powerUPCollectedShield = NUMBER;
    data.powerUPCollectedDoubleScore = NUMBER;
    data.powerUPCollectedDoubleCoins = NUMBER;
    data.powerUPCollectedHelicopterRide = NUMBER;
    data.missionPlayTime = NUMBER;
    data.missionRunDistance = NUMBER;
    data.hardCurrencyRevive = NUMBER;
    data.rvRevive = NUMBER;
    data.softCurrencyCollected = NUMBER;
    data.globalData = Global();
    data.missionData = Mission();
    data.activeSkillWeaponData = SkillAndWeapon();
    return data;
}

MissionAvailableData MissionAvailable() {
    MissionAvailableData data;
    data.isTutorial = false;
    data.missionDifficulty = TEXT;
    // Neither this record nor MissionSkipped fills a skill and weapon block, unlike those for a
    // mission that was started, abandoned, failed or completed.
    data.globalData = Global();
    data.missionData = Mission();
    return data;
}

MissionSkippedData MissionSkipped() {
    MissionSkippedData data;
    data.isTutorial = false;
    data.missionDifficulty = TEXT;
    data.hardCurrencySpend = NUMBER;
    data.skipType = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    return data;
}

MissionCompletedData MissionCompleted() {
    MissionCompletedData data;
    data.isTutorial = false;
    data.missionDifficulty = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    data.activeSkillWeaponData = SkillAndWeapon();
    // This is the deepest nesting here: lists in a product, the product in a reward, the reward in
    // the record. ItemCollected and Achievement are filled the same way.
    data.rewardData = Reward();
    return data;
}

ItemCollectedData ItemCollected() {
    ItemCollectedData data;
    data.isTutorial = false;
    data.itemCollectedName = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    data.rewardData = Reward();
    return data;
}

MissionReviveImpressionData MissionReviveImpression() {
    MissionReviveImpressionData data;
    data.isTutorial = false;
    data.revivePopupType = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    data.activeSkillWeaponData = SkillAndWeapon();
    return data;
}

MissionReviveData MissionRevive() {
    MissionReviveData data;
    data.isTutorial = false;
    data.revivePopupType = TEXT;
    data.reviveType = TEXT;
    // The cost is 1 here but 999 in MissionAbandoned and MissionFailed, so a search of the output
    // for 999 misses this field.
    data.reviveCost = 1;
    data.globalData = Global();
    data.missionData = Mission();
    data.activeSkillWeaponData = SkillAndWeapon();
    return data;
}

RvWatchedData RvWatched() {
    RvWatchedData data;
    data.rvType = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    data.currencyReceivedData = RECEIVED;
    return data;
}

AchievementData Achievement() {
    AchievementData data;
    data.isTutorial = false;
    data.achievementID = TEXT;
    data.achievementName = TEXT;
    data.rewardType = TEXT;
    data.achievementSource = TEXT;
    data.rvDoubleReward = false;
    data.globalData = Global();
    data.missionData = Mission();
    data.rewardData = Reward();
    return data;
}

ShopEnteredData ShopEntered() {
    ShopEnteredData data;
    data.shopSource = TEXT;
    data.shopID = TEXT;
    data.shopName = TEXT;
    data.globalData = Global();
    return data;
}

ShopClickedData ShopClicked() {
    ShopClickedData data;
    data.shopID = TEXT;
    data.shopName = TEXT;
    data.shopSource = TEXT;
    data.buttonID = TEXT;
    data.globalData = Global();
    return data;
}

TransactionData Transaction() {
    TransactionData data;
    data.shopID = TEXT;
    data.shopName = TEXT;
    data.shopSource = TEXT;
    data.buttonID = TEXT;
    data.transactionType = TEXT;
    data.transactionName = TEXT;
    data.globalData = Global();
    data.missionData = Mission();
    // The product goes in directly, without the extra text that Reward() puts beside it.
    data.productsReceived = DummyProduct();
    return data;
}

} // namespace

ENGINE_DESCRIBE(Examples, type) {}

void Examples::OnCreate() {
    AnalyticsService& service = AnalyticsService::Instance();
    // Each argument is a temporary that is gone at the end of its statement, so the service needs
    // its own copy of whatever it keeps. A new kind of record needs both a builder above and a
    // line in this list.
    service.Notify_TutorialStep(TutorialStep());
    service.Notify_CharacterLevelUp(CharacterLevelUp());
    service.Notify_MainKyrelSwap(MainKyrelSwap());
    service.Notify_WeaponLevelUp(WeaponLevelUp());
    service.Notify_WeaponSwap(WeaponSwap());
    service.Notify_MissionStarted(MissionStarted());
    service.Notify_MissionAbandoned(MissionAbandoned());
    service.Notify_MissionFailed(MissionFailed());
    service.Notify_MissionAvailable(MissionAvailable());
    service.Notify_MissionSkipped(MissionSkipped());
    service.Notify_MissionCompleted(MissionCompleted());
    service.Notify_ItemCollected(ItemCollected());
    service.Notify_MissionReviveImpression(MissionReviveImpression());
    service.Notify_MissionRevive(MissionRevive());
    service.Notify_RvWatched(RvWatched());
    service.Notify_Achievement(Achievement());
    service.Notify_ShopEntered(ShopEntered());
    service.Notify_ShopClicked(ShopClicked());
    service.Notify_Transaction(Transaction());
}
