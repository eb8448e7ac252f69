/*
 * Turns each analytics record into one JSON object and hands it to the SDK under an event name.
 * The Notify methods fill the shared eventParams through Add and the group helpers, then call
 * Send, which logs the object and empties it for the next event. Keys stand in the order in which
 * they are added, so moving a call moves its keys in the event. Single values that are absent
 * become null, while mission texts and the entries of products fall back to empty texts and zeros.
 */
#include "services/analytics/OrvikAnalyticsService.h"

#include "services/sdk/QexAnalytics.h"

#include <nlohmann/json.hpp>

using namespace AnalyticsData;
using Kestrow::QexPlugins::AnalyticsTargets;
using Kestrow::QexPlugins::QexAnalytics;

namespace {

/// More than the largest event has.
constexpr std::size_t KEY_CAPACITY = 50;

/// Without members when the product is empty.
Json ProductObject(const Product& product) {
    // Starts as an object because a default Json is null, and an empty product has to come out as
    // {}.
    Json object = Json::object();
    for (const Item& item : product.items) {
        // Absent fields become 0 or an empty text here, not null as in Add.
        const Json values = {{"itemAmount", item.itemAmount.value_or(0)},
                             {"itemName", item.itemName.value_or("")},
                             {"itemType", item.itemType.value_or("")}};
        // The first access creates the key as null and push_back turns that into an array, so a
        // product without items has no items key at all. Each entry gets a wrapper: two items give
        // [{"item": {...}}, {"item": {...}}].
        object["items"].push_back(Json{{"item", values}});
    }
    for (const VirtualCurrency& currency : product.virtualCurrencies) {
        const Json values = {{"virtualCurrencyAmount", currency.virtualCurrencyAmount.value_or(0)},
                             {"virtualCurrencyName", currency.virtualCurrencyName.value_or("")},
                             {"virtualCurrencyType", currency.virtualCurrencyType.value_or("")}};
        // Same shape as the items, with its own wrapper key. A product that holds both kinds has
        // both arrays.
        object["virtualCurrencies"].push_back(Json{{"virtualCurrency", values}});
    }
    return object;
}

} // namespace

// Begins as an empty object, which get_ref below needs: on a null Json it would throw.
OrvikAnalyticsService::OrvikAnalyticsService() : eventParams(std::make_unique<Json>(Json::object())) {
    // Takes the room for the keys once, so that filling an event need not enlarge the object.
    eventParams->get_ref<Json::object_t&>().reserve(KEY_CAPACITY);
}

// Defined here, where json.hpp is included, because unique_ptr needs the complete Json type to
// delete it.
OrvikAnalyticsService::~OrvikAnalyticsService() = default;

// Writes null for an absent value, so the key is in the event either way. T is deduced from the
// optional, so a plain value does not fit as an argument. A key that is added twice keeps the
// later value.
template <class T>
void OrvikAnalyticsService::Add(const char* key, const std::optional<T>& value) {
    (*eventParams)[key] = value ? Json(*value) : Json();
}

// Ends an event; a Notify method must have added all its keys by now.
void OrvikAnalyticsService::Send(const std::string& name) {
    LogCustomEvent(name, *eventParams);
    // Without this, keys of one event would turn up in the next, such as weaponLevel in a
    // shopEntered event. What is left is an empty object, not null, ready for the next Add.
    eventParams->clear();
}

// Sends the parameters as given and does not touch eventParams itself, so a caller's own event
// needs neither Add nor Send.
void OrvikAnalyticsService::LogCustomEvent(const std::string& name, const Json& parameters) {
    QexAnalytics::LogEvent(AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, name, parameters, /*timed=*/false,
                           /*qexInternal=*/false);
}

void OrvikAnalyticsService::Notify_TutorialStep(const TutorialStepData& data) {
    Add("tutorialName", data.tutorialName);
    Add("stepType", data.stepType);
    Add("tutorialStepID", data.tutorialStepID);
    Add("tutorialStepName", data.tutorialStepName);
    AddGlobalData(data.globalData);
    AddCurrencyReceivedData(data.currencyReceivedData);
    Send("tutorialStep");
}

void OrvikAnalyticsService::Notify_CharacterLevelUp(const CharacterLevelUpData& data) {
    AddGlobalData(data.globalData);
    AddCurrencySpendData(data.currencySpendData);
    Send("characterLevelUp");
}

// The event goes out as characterSwap, a name that differs from the method's.
void OrvikAnalyticsService::Notify_MainKyrelSwap(const MainKyrelSwapData& data) {
    Add("oldKyrel", data.oldKyrel);
    Add("newKyrel", data.newKyrel);
    AddGlobalData(data.globalData);
    Send("characterSwap");
}

void OrvikAnalyticsService::Notify_WeaponLevelUp(const WeaponLevelUpData& data) {
    Add("weaponLevel", data.weaponLevel);
    Add("weaponType", data.weaponType);
    Add("weaponName", data.weaponName);
    AddGlobalData(data.globalData);
    AddCurrencySpendData(data.currencySpendData);
    Send("weaponLevelUp");
}

void OrvikAnalyticsService::Notify_WeaponSwap(const WeaponSwapData& data) {
    Add("oldWeapon", data.oldWeapon);
    Add("newWeapon", data.newWeapon);
    AddGlobalData(data.globalData);
    Send("weaponSwap");
}

void OrvikAnalyticsService::Notify_MissionStarted(const MissionStartedData& data) {
    Add("isTutorial", data.isTutorial);
    // The key is spelled differently from the record's field; AddRunEndData uses the same key.
    Add("multiplierPercent", data.multiplaierPercent);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddActiveSkillWeaponData(data.activeSkillWeaponData);
    Send("missionStarted");
}

void OrvikAnalyticsService::Notify_MissionAbandoned(const MissionAbandonedData& data) {
    Add("isTutorial", data.isTutorial);
    Add("reviveCost", data.reviveCost);
    Add("abandonedType", data.abandonedType);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddActiveSkillWeaponData(data.activeSkillWeaponData);
    Send("missionAbandoned");
}

// Sends the same keys as the run overload of Notify_MissionCompleted, so only the event's name
// tells failure from success.
void OrvikAnalyticsService::Notify_MissionFailed(const MissionFailedData& data) {
    AddRunEndData(data);
    Send("missionFailed");
}

void OrvikAnalyticsService::Notify_MissionAvailable(const MissionAvailableData& data) {
    Add("isTutorial", data.isTutorial);
    Add("missionDifficulty", data.missionDifficulty);
    Add("missionDesc", data.missionDesc);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    // Has to follow AddGlobalData, which puts the key in. The other global keys, characterLevel
    // and tokenBalance among them, stay in the event.
    eventParams->erase("mainKyrel");
    Send("missionAvailable");
}

void OrvikAnalyticsService::Notify_MissionSkipped(const MissionSkippedData& data) {
    Add("isTutorial", data.isTutorial);
    Add("missionDifficulty", data.missionDifficulty);
    // Added alone and not through AddCurrencySpendData, so the event has no softCurrencySpend or
    // tokenSpend key.
    Add("hardCurrencySpend", data.hardCurrencySpend);
    Add("skipType", data.skipType);
    Add("missionDesc", data.missionDesc);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    // Removed after AddGlobalData, as for missionAvailable: the event lacks the key altogether
    // instead of carrying a null.
    eventParams->erase("mainKyrel");
    Send("missionSkipped");
}

void OrvikAnalyticsService::Notify_MissionCompleted(const MissionCompletedData& data) {
    Add("isTutorial", data.isTutorial);
    Add("missionDifficulty", data.missionDifficulty);
    Add("missionDesc", data.missionDesc);
    // May add nothing, in which case the event has no reward key.
    AddRewardData(data.rewardData);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddActiveSkillWeaponData(data.activeSkillWeaponData);
    Send("missionCompleted");
}

// Shares its event name with the overload above, but carries the keys of a run's end, which
// include no missionDesc, missionDifficulty or reward. The type of the record picks the overload.
void OrvikAnalyticsService::Notify_MissionCompleted(const MissionFailedData& data) {
    AddRunEndData(data);
    Send("missionCompleted");
}

void OrvikAnalyticsService::Notify_ItemCollected(const ItemCollectedData& data) {
    Add("isTutorial", data.isTutorial);
    Add("itemCollectedName", data.itemCollectedName);
    AddRewardData(data.rewardData);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    Send("itemCollected");
}

void OrvikAnalyticsService::Notify_MissionReviveImpression(const MissionReviveImpressionData& data) {
    Add("isTutorial", data.isTutorial);
    Add("revivePopupType", data.revivePopupType);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddActiveSkillWeaponData(data.activeSkillWeaponData);
    Send("missionReviveImpression");
}

void OrvikAnalyticsService::Notify_MissionRevive(const MissionReviveData& data) {
    Add("isTutorial", data.isTutorial);
    Add("revivePopupType", data.revivePopupType);
    Add("reviveType", data.reviveType);
    // A revive by "RV" is reported with cost 0 whatever the record holds: a reviveCost of 20 goes
    // out as 0 for "RV" and as 20 for another type. Both branches become a Number, which Add needs
    // to deduce its type.
    Add("reviveCost", data.reviveType == "RV" ? 0 : data.reviveCost);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddActiveSkillWeaponData(data.activeSkillWeaponData);
    Send("missionRevive");
}

void OrvikAnalyticsService::Notify_RvWatched(const RvWatchedData& data) {
    Add("rvType", data.rvType);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddCurrencyReceivedData(data.currencyReceivedData);
    Send("rvWatched");
}

void OrvikAnalyticsService::Notify_Achievement(const AchievementData& data) {
    Add("isTutorial", data.isTutorial);
    Add("achievementID", data.achievementID);
    Add("achievementName", data.achievementName);
    AddRewardData(data.rewardData);
    Add("rewardType", data.rewardType);
    Add("achievementSource", data.achievementSource);
    Add("rvDoubleReward", data.rvDoubleReward);
    AddGlobalData(data.globalData);
    // For another source the three mission keys are missing, not empty. The text must match
    // exactly, so whoever fills achievementSource has to use this spelling.
    if (data.achievementSource == "mission completion") {
        AddMissionData(data.missionData);
    }
    Send("achievement");
}

void OrvikAnalyticsService::Notify_ShopEntered(const ShopEnteredData& data) {
    Add("shopSource", data.shopSource);
    Add("shopID", data.shopID);
    Add("shopName", data.shopName);
    AddGlobalData(data.globalData);
    Send("shopEntered");
}

void OrvikAnalyticsService::Notify_ShopClicked(const ShopClickedData& data) {
    Add("shopID", data.shopID);
    Add("shopName", data.shopName);
    Add("shopSource", data.shopSource);
    Add("buttonID", data.buttonID);
    AddGlobalData(data.globalData);
    Send("shopClicked");
}

// Both product lists pass through AddProducts, which may leave their keys out, so a receiver
// cannot count on finding them.
void OrvikAnalyticsService::Notify_Transaction(const TransactionData& data) {
    Add("shopID", data.shopID);
    Add("shopName", data.shopName);
    Add("shopSource", data.shopSource);
    Add("buttonID", data.buttonID);
    Add("transactionType", data.transactionType);
    Add("transactionName", data.transactionName);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddProducts(data.productsReceived, "productsReceived");
    AddProducts(data.productsSpent, "productsSpent");
    Send("transaction");
}

void OrvikAnalyticsService::Notify_LevelUp(const LevelUpData& data) {
    Add("levelUpName", data.levelUpName);
    Add("skinName", data.skinName);
    AddGlobalData(data.globalData);
    Send("levelUp");
}

// Every Notify method here calls this, directly or through AddRunEndData, so a key added here
// appears in each of their events unless the method erases it again.
void OrvikAnalyticsService::AddGlobalData(const GlobalData& data) {
    Add("environment", data.environment);
    Add("mainKyrel", data.mainKyrel);
    Add("userXP", data.userXP);
    Add("characterLevel", data.characterLevel);
    Add("hardCurrencyBalance", data.hardCurrencyBalance);
    Add("softCurrencyBalance", data.softCurrencyBalance);
    Add("tokenBalance", data.tokenBalance);
    Add("userLevel", data.userLevel);
}

void OrvikAnalyticsService::AddCurrencyReceivedData(const CurrencyReceivedData& data) {
    Add("hardCurrencyReceived", data.hardCurrencyReceived);
    Add("softCurrencyReceived", data.softCurrencyReceived);
    Add("tokenReceived", data.tokenReceived);
}

// Notify_MissionSkipped writes hardCurrencySpend itself; an event that did both would keep only
// the later value.
void OrvikAnalyticsService::AddCurrencySpendData(const CurrencySpendData& data) {
    Add("hardCurrencySpend", data.hardCurrencySpend);
    Add("softCurrencySpend", data.softCurrencySpend);
    Add("tokenSpend", data.tokenSpend);
}

void OrvikAnalyticsService::AddActiveSkillWeaponData(const ActiveSkillWeaponData& data) {
    Add("activeSkill", data.activeSkill);
    Add("activeWeapon", data.activeWeapon);
}

// Fills the keys for both ways a run can end and leaves the sending to the caller, which picks the
// event's name.
void OrvikAnalyticsService::AddRunEndData(const MissionFailedData& data) {
    Add("segmentDifficulty", data.segmentDifficulty);
    Add("isTutorial", data.isTutorial);
    Add("reviveCost", data.reviveCost);
    Add("multiplierPercent", data.multiplaierPercent);
    Add("obstacleKill", data.obstacleKill);
    Add("userScore", data.userScore);
    Add("powerUPCollectedHeadStart", data.powerUPCollectedHeadStart);
    Add("powerUPCollectedExtraShield", data.powerUPCollectedExtraShield);
    Add("powerUPCollectedRevive", data.powerUPCollectedRevive);
    Add("powerUPShownMagnet", data.powerUPShownMagnet);
    Add("powerUPShownShield", data.powerUPShownShield);
    Add("powerUPShownDoubleScore", data.powerUPShownDoubleScore);
    Add("powerUPShownDoubleCoins", data.powerUPShownDoubleCoins);
    Add("powerUPShownHelicopterRide", data.powerUPShownHelicopterRide);
    Add("powerUPCollectedMagnet", data.powerUPCollectedMagnet);
    Add("powerUPCollectedShield", data.powerUPCollectedShield);
    Add("powerUPCollectedDoubleScore", data.powerUPCollectedDoubleScore);
    Add("powerUPCollectedDoubleCoins", data.powerUPCollectedDoubleCoins);
    Add("powerUPCollectedHelicopterRide", data.powerUPCollectedHelicopterRide);
    // Reports the distance plus one, so 0 goes out as 1 and 250 as 251. An absent distance stays
    // null and does not become 1.
    Add("missionRunDistance", data.missionRunDistance ? *data.missionRunDistance + 1 : Number());
    Add("hardCurrencyRevive", data.hardCurrencyRevive);
    Add("rvRevive", data.rvRevive);
    Add("softCurrencyCollected", data.softCurrencyCollected);
    Add("avgFPS", data.avgFPS);
    Add("styleID", data.styleID);
    Add("segmentID", data.segmentID);
    Add("segmentOrder", data.segmentOrder);
    Add("missionProgress", data.missionProgress);
    AddGlobalData(data.globalData);
    AddMissionData(data.missionData);
    AddActiveSkillWeaponData(data.activeSkillWeaponData);
    // Stands after the groups, so missionPlayTime is the last key of the event.
    Add("missionPlayTime", data.missionPlayTime);
}

// Writes past Add on purpose of the values: an absent text goes out as an empty text, not as null.
void OrvikAnalyticsService::AddMissionData(const MissionData& data) {
    (*eventParams)["missionID"] = data.missionID.value_or("");
    (*eventParams)["missionType"] = data.missionType.value_or("");
    (*eventParams)["missionName"] = data.missionName.value_or("");
}

// Adds the reward key only for a reward that has products; otherwise the key is missing, not null.
void OrvikAnalyticsService::AddRewardData(const std::optional<RewardData>& reward) {
    // Two cases end here: no reward at all, and the placeholder name. A reward without a name
    // passes, since an absent text does not equal this one, and its name is then sent as an empty
    // text.
    if (!reward || reward->rewardName == "Dummy_Value") {
        return;
    }
    // Built first, because whether the product has any entries decides if the key is written.
    const Json products = ProductObject(reward->rewardProducts);
    if (!products.empty()) {
        (*eventParams)["reward"] = {{"rewardName", reward->rewardName.value_or("")}, {"rewardProducts", products}};
    }
}

// Tells an absent product from an empty one. An absent product writes {} under the key, a product
// without entries writes no key, and a product with entries writes its arrays.
void OrvikAnalyticsService::AddProducts(const std::optional<Product>& product, const char* key) {
    const Json object = ProductObject(product.value_or(Product()));
    // The object is empty in both of the first two cases, so the optional itself has to be asked
    // as well.
    if (!product || !object.empty()) {
        (*eventParams)[key] = object;
    }
}
