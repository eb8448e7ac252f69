#pragma once

#include "services/sdk/impl/IQexImpl.h"

namespace Kestrow::QexPlugins {

/// The wrappers' implementation away from a phone: always online, with plain substitutes for ads, no game services, and
/// analytics that only reach the log.
class QexDevelopmentImpl : public IQexImpl {
public:
    void Setup() override;
    bool IsConnectedToTheInternet() override { return true; }
    void AddBreadCrumb(const std::string& crumb) override;
    void OpenStorePage() override;

    bool IsRewardedAdReady() override { return true; }
    bool ShowRewardedAd(const std::string& location) override;
    bool ShowInterstitial(const std::string& location) override;
    bool IsStandReady() override { return true; }
    bool ShowStand(const std::string& location) override;

    void SetConsent(const std::string& consent) override;
    std::string GetConsent() override;
    void ForgetUser() override;

    bool SignIn(bool /*force*/) override { return false; }
    bool SignOut() override { return false; }
    bool IsSignedIn() override { return false; }
    void ReportProgress(const std::string& /*achievementId*/, double /*progress*/) override {}
    void SetPlayerScore(std::int64_t /*score*/, const std::string& /*leaderboardId*/) override {}
    void ShowLeaderboard(const std::string& /*leaderboardId*/) override {}
    void ShowAchievements() override {}

    void LogEvent(std::int64_t targets, const std::string& eventName, const std::string& json, bool timed,
                  bool qexInternal) override;
    /// Refuses, so that the caller gets its empty answer.
    bool RequestEngagement(const std::string& decisionPoint, const std::string& json, double timeoutInSecs) override;
};

} // namespace Kestrow::QexPlugins
