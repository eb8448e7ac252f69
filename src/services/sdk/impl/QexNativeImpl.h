#pragma once

#include "engine/device/JavaObject.h"
#include "services/sdk/impl/IQexImpl.h"

#include <map>

namespace Kestrow::QexPlugins {

/// Calls the publisher's Java library. When something of it is missing, a call logs an error and answers nothing.
class QexNativeImpl : public IQexImpl {
public:
    QexNativeImpl();

    void Setup() override;
    bool IsConnectedToTheInternet() override;
    void AddBreadCrumb(const std::string& crumb) override;
    void OpenStorePage() override;

    bool IsRewardedAdReady() override;
    bool ShowRewardedAd(const std::string& location) override;
    bool ShowInterstitial(const std::string& location) override;
    bool IsStandReady() override;
    bool ShowStand(const std::string& location) override;

    void SetConsent(const std::string& consent) override;
    std::string GetConsent() override;
    void ForgetUser() override;

    bool SignIn(bool force) override;
    bool SignOut() override;
    bool IsSignedIn() override;
    void ReportProgress(const std::string& achievementId, double progress) override;
    void SetPlayerScore(std::int64_t score, const std::string& leaderboardId) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowAchievements() override;

    void LogEvent(std::int64_t targets, const std::string& eventName, const std::string& json, bool timed,
                  bool qexInternal) override;
    bool RequestEngagement(const std::string& decisionPoint, const std::string& json, double timeoutInSecs) override;

private:
    /// Fetched by the service manager's getter of that name on first need, and kept. Throws `JavaError`.
    JavaObject& Service(const std::string& getter);
    /// False when the call failed.
    bool Tell(const std::string& getter, const std::string& method, const JavaArguments& arguments = {});
    /// `T()` when the call failed.
    template <class T>
    T Ask(const std::string& getter, const std::string& method, const JavaArguments& arguments = {});

    JavaObject _activity;
    JavaObject _serviceManager;
    std::map<std::string, JavaObject> _services;
};

} // namespace Kestrow::QexPlugins
