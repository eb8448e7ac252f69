/*
 * Handles analytics notifications for development by reporting them locally. The typed methods
 * pass their record and their own name to ValidateAndPrintLog, while LogCustomEvent writes its
 * name and JSON straight to the log. The methods neither store anything here nor call one another,
 * so they need no particular order. A new notification follows the same one-line pattern.
 */
#include "services/development/NullAnalyticsService.h"

#include "engine/Engine.h"
#include "foundation/json/JsonUtils.h"

using namespace AnalyticsData;

void NullAnalyticsService::Notify_TutorialStep(const TutorialStepData& data) {
    // __func__ names the function in which it is written, so it has to be passed from here; used
    // inside the helper, it would give the helper's name.
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_CharacterLevelUp(const CharacterLevelUpData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MainKyrelSwap(const MainKyrelSwapData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_WeaponLevelUp(const WeaponLevelUpData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_WeaponSwap(const WeaponSwapData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionStarted(const MissionStartedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionAbandoned(const MissionAbandonedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionFailed(const MissionFailedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionAvailable(const MissionAvailableData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionSkipped(const MissionSkippedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionCompleted(const MissionCompletedData& data) {
    ValidateAndPrintLog(data, __func__);
}

// An overload chosen by the record's type. Its __func__ is the same as in the overload for
// MissionCompletedData, so the name passed on does not tell the two apart.
void NullAnalyticsService::Notify_MissionCompleted(const MissionFailedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_ItemCollected(const ItemCollectedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionReviveImpression(const MissionReviveImpressionData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_MissionRevive(const MissionReviveData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_RvWatched(const RvWatchedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_Achievement(const AchievementData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_ShopEntered(const ShopEnteredData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_ShopClicked(const ShopClickedData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_Transaction(const TransactionData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::Notify_LevelUp(const LevelUpData& data) {
    ValidateAndPrintLog(data, __func__);
}

void NullAnalyticsService::LogCustomEvent(const std::string& name, const Json& parameters) {
    // Free-form events have no record type, so they bypass ValidateAndPrintLog. Both placeholders
    // are numbered because a format string cannot mix numbered and automatic ones.
    Log::Info("Logging custom event with name: {0} and parameters: \n{1}", name, JsonUtils::ToJsonString(parameters));
}
