/*
 * Declares a back-end whose longer operations answer through callbacks or events instead of return
 * values. Setup comes first, since it loads the timers and starts the consent and group checks;
 * after that the private frame methods and routines move the state forward. Readiness is worked
 * out at each call from the connection and, for reward ads, from the prepare timer.
 */
#pragma once

#include "engine/core/Json.h"
#include "foundation/text/SimpleDataSerializer.h"
#include "services/publisher/IBraskoKestrowBackend.h"

/// The back-end for development without the publisher's SDK. It simulates each service with timers and plain views.
class BraskoKestrowDummy : public Component, public IBraskoKestrowBackend {
    ENGINE_TYPE(BraskoKestrowDummy, Component)

public:
    // NONE forces nothing and leaves the choice to the stored or drawn group.
    enum class eDebugTestGroup { NONE, A, B };

    // These texts are both stored and sent to listeners, so changing one does not change groups
    // already saved.
    static constexpr const char* AB_TEST_GROUP_A = "easy";
    static constexpr const char* AB_TEST_GROUP_B = "hard";
    static constexpr const char* DUMMY_LEADERBOARD_ID = "DUMMY";

    /// English stands for a country that asks for consent.
    bool _pIsGdprCountry() const;
    bool _pIsOnline() const;
    bool _pIsRewardAdReady() const { return _pIsOnline() && _rewardAdPrepareTimer <= 0; }
    // Leaves out the interval between ads, which ShowInterstitialAd checks by itself.
    bool _pIsInterstitialAdReady() const { return _pIsOnline(); }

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

    void LogCustomEvent(const std::string& eventId, const Json& eventData) const;
    /// Empty text forgets the group.
    void SetAbTestGroup(const std::string& groupId);

private:
    void OnFrame() override;
    void OnGui() override;

    Routine CheckConsent();
    void CheckAbTestGroup();
    Routine DrawAbTestGroup();
    Routine WaitForMoreApps(Callback<> onComplete);
    void AddDebugMenu();

    float _checkConsentDelaySecs = 1;
    float _rewardAdLengthSecs = 10;
    float _rewardAdPrepareSecs = 2;
    float _interstitialAdLengthSecs = 10;
    float _interstitialAdIntervalSecs = 300;
    bool _abTestEnabled = false;
    float _abTestGroupDelaySecs = 8;
    // Has an effect only while _abTestEnabled is true, because Setup otherwise skips the group
    // check.
    eDebugTestGroup _abTestDebugGroup = eDebugTestGroup::NONE;

    // Seconds of preparation left; 0 or less means prepared. ShowRewardAd's end callback loads it
    // again.
    float _rewardAdPrepareTimer = 0;
    float _interstitialAdIntervalTimer = 0;
    bool _isShowingRewardAd = false;
    bool _isShowingInterstitialAd = false;
    bool _isShowingMoreApps = false;
    bool _isShowingRateUs = false;
    // Empty means unanswered, or not yet loaded by CheckConsent, so it must not be read as a
    // refusal.
    std::optional<bool> _gaveConsent;
    SimpleDataSerializer _eventDataSerializer;
};
