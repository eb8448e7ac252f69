#pragma once

#include "services/ServiceJob.h"
#include "services/ads/AdPauseFilter.h"
#include "services/publisher/IBraskoKestrowBackend.h"

/// The game's one entry to the publisher's services. It forwards to a back-end, and leaves breadcrumbs for crash
/// reports. As a start-up job it waits until the question of consent is settled.
class BraskoKestrowFacade : public Component, public ServiceJob {
    ENGINE_TYPE(BraskoKestrowFacade, Component)

public:
    static inline Event<const std::string&> _OnAbTestGroupReceived;

    static Ref<BraskoKestrowFacade> _pInstance() { return _instance; }
    static void SetBackend(Ref<IBraskoKestrowBackend> newBackend) { _backend = newBackend; }

    bool _pIsRewardAdReady() const;
    bool _pIsMoreAppsReady() const { return _isCrossPromoReady; }
    bool _pShouldShowPrivacySettings() const;
    bool _pIsLoggedInToGPGS() const;
    const std::string& _pAbTestId() const { return _abTestId; }
    void _pAbTestId(const std::string& value) { _abTestId = value; }
    const std::string& _pAbTestGroup() const { return _abTestGroup; }
    void _pAbTestGroup(const std::string& value) { _abTestGroup = value; }

    void AddBreadcrumb(const std::string& crumb);
    /// `onComplete` learns whether the player earned the reward.
    void ShowRewardAd(Callback<bool> onComplete = {});
    /// True when it is shown; `onComplete` then runs when it closes.
    bool ShowInterstitialAd(const std::string& location, Callback<> onComplete = {});

    void SetPrivacyConsent(bool gaveConsent);
    /// False also while the player has not answered.
    bool GetPrivacyConsent() const;
    void ClearPrivacyData();

    void ShowRateUs();
    void ShowMoreApps(Callback<> onComplete = {});

    void LoginToGPGS(Callback<bool> onResult = {});
    void LogoutFromGPGS(Callback<> onResult = {});
    /// True when it was reported while signed in.
    bool ReportAchievementProgress(Achievements achievement, float progressPercent);
    void ShowAchievements();
    void SetPlayerScore(std::int64_t score);
    void ShowLeaderboard();

    void OnStartInitialising() override;

private:
    void OnCreate() override;
    void OnAppPause(bool isPaused) override;

    void Init(Callback<> onComplete);
    void ShowGDPRConsentForm(Callback<> onChoiceMade);
    void OnAbTestGroupReceived(const std::string& groupId);
    void AddDebugMenu();
    static void OnGDPRConsentFormReadyEvent(bool showForm);
    static void OnCrossPromotionReadyEvent(bool isReady) { _isCrossPromoReady = isReady; }
    /// False, with an error line, when there is none.
    static bool CheckBackend();
    /// The same, leaving a breadcrumb when there is one.
    static bool CheckBackend(const std::string& crumb);

    static inline Ref<BraskoKestrowFacade> _instance;
    static inline Ref<IBraskoKestrowBackend> _backend;
    static inline std::optional<bool> _showGDPRConsentForm;
    static inline Event<> _onNextGDPRConsentFormReady;
    static inline bool _isCrossPromoReady = false;

    AdPauseFilter _pauses;
    std::string _abTestId;
    std::string _abTestGroup;
};
