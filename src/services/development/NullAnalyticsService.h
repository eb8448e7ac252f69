/*
 * Offers the analytics interface to game code, so that callers need not know which service stands
 * behind it. Game events arrive as typed records from AnalyticsData, one type to a method
 * signature, while custom events take a free name and a JSON object. The class declares no fields
 * of its own, so it keeps nothing between calls and asks for no order among them.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"

/// The development service: it sends nothing, and logs only custom events.
class NullAnalyticsService : public AnalyticsService {
public:
    void Notify_TutorialStep(const AnalyticsData::TutorialStepData& data) override;
    void Notify_CharacterLevelUp(const AnalyticsData::CharacterLevelUpData& data) override;
    void Notify_MainKyrelSwap(const AnalyticsData::MainKyrelSwapData& data) override;
    void Notify_WeaponLevelUp(const AnalyticsData::WeaponLevelUpData& data) override;
    void Notify_WeaponSwap(const AnalyticsData::WeaponSwapData& data) override;
    void Notify_MissionStarted(const AnalyticsData::MissionStartedData& data) override;
    void Notify_MissionAbandoned(const AnalyticsData::MissionAbandonedData& data) override;
    void Notify_MissionFailed(const AnalyticsData::MissionFailedData& data) override;
    void Notify_MissionAvailable(const AnalyticsData::MissionAvailableData& data) override;
    void Notify_MissionSkipped(const AnalyticsData::MissionSkippedData& data) override;
    void Notify_MissionCompleted(const AnalyticsData::MissionCompletedData& data) override;
    // An overload picked by the record's type: Notify_MissionCompleted with a MissionFailedData
    // comes here, not to Notify_MissionFailed.
    void Notify_MissionCompleted(const AnalyticsData::MissionFailedData& data) override;
    void Notify_ItemCollected(const AnalyticsData::ItemCollectedData& data) override;
    void Notify_MissionReviveImpression(const AnalyticsData::MissionReviveImpressionData& data) override;
    void Notify_MissionRevive(const AnalyticsData::MissionReviveData& data) override;
    void Notify_RvWatched(const AnalyticsData::RvWatchedData& data) override;
    void Notify_Achievement(const AnalyticsData::AchievementData& data) override;
    void Notify_ShopEntered(const AnalyticsData::ShopEnteredData& data) override;
    void Notify_ShopClicked(const AnalyticsData::ShopClickedData& data) override;
    void Notify_Transaction(const AnalyticsData::TransactionData& data) override;
    void Notify_LevelUp(const AnalyticsData::LevelUpData& data) override;
    // Name and parameters are free-form, so the compiler cannot catch a misspelt event here as it
    // does with the typed records above.
    void LogCustomEvent(const std::string& name, const engine::Json& parameters) override;

private:
    /// The place to check and print a record while an event is being worked on.
    template <class Data>
    static void ValidateAndPrintLog(const Data& /*data*/, const char* /*operation*/) {}
};
