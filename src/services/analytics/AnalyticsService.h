/*
 * Declares the interface between the code that fills analytics records and the code that sends
 * them. A caller fills a record from AnalyticsData, gets the current service from Instance and
 * passes the record to the matching Notify method. As the methods are pure virtual, a replacement
 * has to handle each event before it can be installed.
 */
#pragma once

#include "engine/core/Json.h"
#include "services/analytics/AnalyticsData.h"

#include <memory>

/// Where the analytics facade's records go.
class AnalyticsService {
public:
    /// The device's service, until another is installed.
    static AnalyticsService& Instance();
    // Takes ownership. The service must not be null, since Instance dereferences it without a
    // check.
    static void SetServiceImplementation(std::unique_ptr<AnalyticsService> service);

    // Virtual because the installed service is deleted through a pointer to this base.
    virtual ~AnalyticsService() = default;

    virtual void Notify_TutorialStep(const AnalyticsData::TutorialStepData& data) = 0;
    virtual void Notify_CharacterLevelUp(const AnalyticsData::CharacterLevelUpData& data) = 0;
    virtual void Notify_MainKyrelSwap(const AnalyticsData::MainKyrelSwapData& data) = 0;
    virtual void Notify_WeaponLevelUp(const AnalyticsData::WeaponLevelUpData& data) = 0;
    virtual void Notify_WeaponSwap(const AnalyticsData::WeaponSwapData& data) = 0;
    virtual void Notify_MissionStarted(const AnalyticsData::MissionStartedData& data) = 0;
    virtual void Notify_MissionAbandoned(const AnalyticsData::MissionAbandonedData& data) = 0;
    virtual void Notify_MissionFailed(const AnalyticsData::MissionFailedData& data) = 0;
    virtual void Notify_MissionAvailable(const AnalyticsData::MissionAvailableData& data) = 0;
    virtual void Notify_MissionSkipped(const AnalyticsData::MissionSkippedData& data) = 0;
    virtual void Notify_MissionCompleted(const AnalyticsData::MissionCompletedData& data) = 0;
    // Takes the record of a run's end, the same type as Notify_MissionFailed, while the overload
    // above takes a claimed mission.
    virtual void Notify_MissionCompleted(const AnalyticsData::MissionFailedData& data) = 0;
    virtual void Notify_ItemCollected(const AnalyticsData::ItemCollectedData& data) = 0;
    virtual void Notify_MissionReviveImpression(const AnalyticsData::MissionReviveImpressionData& data) = 0;
    virtual void Notify_MissionRevive(const AnalyticsData::MissionReviveData& data) = 0;
    virtual void Notify_RvWatched(const AnalyticsData::RvWatchedData& data) = 0;
    virtual void Notify_Achievement(const AnalyticsData::AchievementData& data) = 0;
    virtual void Notify_ShopEntered(const AnalyticsData::ShopEnteredData& data) = 0;
    virtual void Notify_ShopClicked(const AnalyticsData::ShopClickedData& data) = 0;
    virtual void Notify_Transaction(const AnalyticsData::TransactionData& data) = 0;
    virtual void Notify_LevelUp(const AnalyticsData::LevelUpData& data) = 0;
    // For events without a record of their own: the caller chooses the name and builds the
    // parameters.
    virtual void LogCustomEvent(const std::string& name, const engine::Json& parameters) = 0;
};
