#pragma once

#include "engine/Engine.h"

namespace Kestrow::QexPlugins {

/// The calls that leave the wrappers: to the native SDK on a phone, to on-screen substitutes anywhere else. Either
/// answers by messages to `QexCore::GameObject`.
class IQexImpl {
public:
    /// Chosen by the platform on first use.
    static IQexImpl& Get();

    virtual ~IQexImpl() = default;

    virtual void Setup() = 0;
    virtual bool IsConnectedToTheInternet() = 0;
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
    virtual void OpenStorePage() = 0;

    virtual bool IsRewardedAdReady() = 0;
    virtual bool ShowRewardedAd(const std::string& location) = 0;
    virtual bool ShowInterstitial(const std::string& location) = 0;
    virtual bool IsStandReady() = 0;
    virtual bool ShowStand(const std::string& location) = 0;

    virtual void SetConsent(const std::string& consent) = 0;
    /// Empty when none is known.
    virtual std::string GetConsent() = 0;
    virtual void ForgetUser() = 0;

    /// These two are false when no answer will come.
    virtual bool SignIn(bool force) = 0;
    virtual bool SignOut() = 0;
    virtual bool IsSignedIn() = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void SetPlayerScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;

    virtual void LogEvent(std::int64_t targets, const std::string& eventName, const std::string& json, bool timed,
                          bool qexInternal) = 0;
    virtual bool RequestEngagement(const std::string& decisionPoint, const std::string& json, double timeoutInSecs) = 0;
};

} // namespace Kestrow::QexPlugins
