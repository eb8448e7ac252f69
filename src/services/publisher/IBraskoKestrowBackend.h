#pragma once

#include "engine/Engine.h"
#include "services/game_services/Achievements.h"

/// What does the publisher facade's work: the device's SDK, or a simulation of it for development.
class IBraskoKestrowBackend {
public:
    virtual ~IBraskoKestrowBackend() = default;

    /// Called once, after the facade has subscribed to the events.
    virtual void Setup() = 0;
    virtual void AddBreadcrumb(const std::string& crumb) = 0;

    virtual bool IsRewardAdReady() const = 0;
    /// `onComplete` learns whether the player earned the reward.
    virtual void ShowRewardAd(Callback<bool> onComplete) = 0;
    /// True when it is shown; `onComplete` then runs when it closes.
    virtual bool ShowInterstitialAd(const std::string& location, Callback<> onComplete) = 0;

    virtual void SetPrivacyConsent(bool gaveConsent) = 0;
    /// None until the player has answered.
    virtual std::optional<bool> GetPrivacyConsent() const = 0;
    virtual void ClearPrivacyData() = 0;
    virtual bool ShouldShowPrivacySettings() const = 0;

    virtual void ShowRateUs() = 0;
    virtual void ShowMoreApps(Callback<> onComplete) = 0;

    virtual void LoginToGPGS() = 0;
    virtual bool IsLoggedinToGPGS() const = 0;
    virtual void LogoutFromGPGS() = 0;
    /// `progress` is in percent. True when it was reported while signed in.
    virtual bool ReportProgress(Achievements achievement, double progress) = 0;
    virtual void ShowAchievements() = 0;
    virtual void SetPlayerScore(std::int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;

    /// Whether the consent form must be shown.
    Event<bool> OnGDPRConsentFormReadyEvent;
    /// Whether the more-apps stand is loaded.
    Event<bool> OnCrossPromotionReadyEvent;
    Event<const std::string&> OnAbTestGroupReceived;
    /// Whether a sign-in succeeded.
    Event<bool> OnGPGSLogin;
    Event<> OnGPGSLogout;
};
