/*
 * Declares the service that builds events in one shared JSON object. A Notify method adds a
 * record's keys through the private helpers and finishes with Send, which logs and clears the
 * object. Because that object is a member, events have to be built one after another: a second
 * Notify call that starts before the first has sent would mix their keys.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"

/// The device's service. It flattens each record into the keys that the publisher expects, in their order, and sends
/// them through the SDK.
class OrvikAnalyticsService : public AnalyticsService {
public:
    // Creates the parameter object, which the helpers dereference without a check.
    OrvikAnalyticsService();
    ~OrvikAnalyticsService() override;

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
    // Run record, sent under the same event name as the claimed mission above.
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
    // Send ends here too, so named events and custom ones leave through the same call.
    void LogCustomEvent(const std::string& name, const engine::Json& parameters) override;

private:
    // Defined in the source file, which is enough because only this class's own methods can call
    // it.
    template <class T>
    void Add(const char* key, const std::optional<T>& value);
    void AddGlobalData(const AnalyticsData::GlobalData& data);
    void AddCurrencyReceivedData(const AnalyticsData::CurrencyReceivedData& data);
    void AddCurrencySpendData(const AnalyticsData::CurrencySpendData& data);
    void AddActiveSkillWeaponData(const AnalyticsData::ActiveSkillWeaponData& data);
    void AddRunEndData(const AnalyticsData::MissionFailedData& data);
    // Unlike the groups above, replaces absent texts with empty ones.
    void AddMissionData(const AnalyticsData::MissionData& data);
    // Adds no key for an absent reward or one without products.
    void AddRewardData(const std::optional<AnalyticsData::RewardData>& reward);
    // The key names the side of the trade, productsReceived or productsSpent.
    void AddProducts(const std::optional<AnalyticsData::Product>& product, const char* key);
    /// Sends the keys added since the last event.
    void Send(const std::string& name);

    // Keys of the event being built; empty between events.
    std::unique_ptr<engine::Json> eventParams;
};
