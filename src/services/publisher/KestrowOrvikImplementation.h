/*
 * Declares the back-end that the facade finds on its own owner. Calls come in through the
 * interface's overrides, and answers go out through the events inherited from it, which the
 * private handlers raise. OnCreate has to run before Setup, because it fills the reference that
 * Setup uses.
 */
#pragma once

#include "services/publisher/IBraskoKestrowBackend.h"
#include "services/sdk/QexPrivacySettings.h"

// A forward declaration is enough for the Ref below; the source file includes the full type.
class KestrowAbTest;

/// The device's back-end: it maps each operation onto the SDK's wrappers, and relays the SDK's events.
class KestrowOrvikImplementation : public Component, public IBraskoKestrowBackend {
    ENGINE_TYPE(KestrowOrvikImplementation, Component)

public:
    void Setup() override;
    void AddBreadcrumb(const std::string& crumb) override;

    bool IsRewardAdReady() const override;
    void ShowRewardAd(Callback<bool> onComplete) override;
    bool ShowInterstitialAd(const std::string& location, Callback<> onComplete) override;

    void SetPrivacyConsent(bool gaveConsent) override;
    std::optional<bool> GetPrivacyConsent() const override;
    void ClearPrivacyData() override;
    bool ShouldShowPrivacySettings() const override;

    void ShowRateUs() override;
    void ShowMoreApps(Callback<> onComplete) override;

    void LoginToGPGS() override;
    bool IsLoggedinToGPGS() const override;
    void LogoutFromGPGS() override;
    bool ReportProgress(Achievements achievement, double progress) override;
    void ShowAchievements() override;
    void SetPlayerScore(std::int64_t score) override;
    void ShowLeaderboard() override;

private:
    void OnCreate() override;

    void SubscribeToOrvikEvents();
    void OnPauseGameMusicEvent(bool shouldMute);
    void OnRemoteConsentModeReadyEvent(Kestrow::QexPlugins::QexPrivacySettings::ConsentFormType consentFormType);
    // The facade keeps the last value raised here as its more-apps readiness.
    void QexPromotion_ReadyEvent(bool success) { OnCrossPromotionReadyEvent.Raise(success); }

    // Added to this component's owner in OnCreate; empty until then.
    Ref<KestrowAbTest> abTest;
    /// Whether the music is muted for the SDK, rather than by the player.
    bool didPauseMusic = false;
};
