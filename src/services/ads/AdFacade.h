#pragma once

#include "services/ServiceJob.h"
#include "services/ads/IAdSystem.h"

namespace BraskoEngine::Ads {

/// The one entry point for ads. It hands each request to the first ad system below it that serves the type, and allows
/// one full-screen ad at a time.
///
/// A show that answers true ends in exactly one `onContinue`. After false no callback comes, and the caller goes on.
class AdFacade : public Component, public ServiceJob {
    ENGINE_TYPE(AdFacade, Component)

public:
    /// For full-screen ads only.
    static inline Event<EAdType> _OnAdTypeShown;
    static inline Event<EAdType> _OnAdTypeEnded;

    static Ref<AdFacade> _pInstance() { return _instance; }

    bool _pSupportsInterstitial() const { return Supports(EAdType::INTERSTITIAL); }
    bool _pSupportsBanner() const { return Supports(EAdType::BANNER); }
    bool _pSupportsRewardVideo() const { return Supports(EAdType::REWARD_VIDEO); }
    bool _pInterstitialReady() const { return IsReady(EAdType::INTERSTITIAL); }
    bool _pBannerReady() const { return IsReady(EAdType::BANNER); }
    bool _pRewardVideoReady() const { return IsReady(EAdType::REWARD_VIDEO); }
    bool _pInterstitialShowing() const { return IsShowing(EAdType::INTERSTITIAL); }
    bool _pBannerShowing() const { return IsShowing(EAdType::BANNER); }
    bool _pRewardVideoShowing() const { return IsShowing(EAdType::REWARD_VIDEO); }
    std::optional<std::string> _pInterstitialNetwork() const { return NetworkOf(EAdType::INTERSTITIAL); }
    std::optional<std::string> _pBannerNetwork() const { return NetworkOf(EAdType::BANNER); }
    std::optional<std::string> _pRewardVideoNetwork() const { return NetworkOf(EAdType::REWARD_VIDEO); }
    /// Still true while a request's `onContinue` runs.
    bool _pIsShowingFullScreenAd() const { return _isShowingFullScreenAd; }

    void PrepareInterstitial() { PrepareAd(EAdType::INTERSTITIAL); }
    void PrepareBanner() { PrepareAd(EAdType::BANNER); }
    void PrepareRewardVideo() { PrepareAd(EAdType::REWARD_VIDEO); }

    /// Set `BraskoKestrowAdSystem::_pNextInterstitialAdLocation` first.
    bool ShowInterstitial(Callback<> onShown = {}, Callback<> onClick = {}, Callback<> onContinue = {});
    bool ShowBanner(Callback<> onShown = {}, Callback<> onClick = {});
    void HideBanner();
    /// `onComplete` comes before `onContinue` when the player has earned the reward.
    bool ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue, Callback<> onComplete);

    void OnStartInitialising() override;

private:
    /// The callbacks of one show.
    struct Request {
        Callback<> onShown{};
        Callback<> onClick{};
        Callback<> onContinue{};
        Callback<> onComplete{};
    };

    void OnCreate() override;

    void Init(Callback<> onComplete);
    void FindActiveSystems();
    void PrepareOnInit();
    Ref<IAdSystem> ChooseSystemForAdType(EAdType adType) const;
    /// The same, with an error line when there is none.
    Ref<IAdSystem> RequireSystem(EAdType adType) const;
    bool Supports(EAdType adType) const;
    bool IsReady(EAdType adType) const;
    bool IsShowing(EAdType adType) const;
    std::optional<std::string> NetworkOf(EAdType adType) const;

    void PrepareAd(EAdType adType);
    bool ShowAd(EAdType adType, Request request);
    bool ShowFullScreenAd(IAdSystem& system, EAdType adType, const Request& request);
    /// Makes the time watched decide the reward, in place of the network's report.
    void InitRewardVideoTimer(Request& request);
    void CheckRewardVideoTimer(double startTime, const Request& request) const;

    static inline Ref<AdFacade> _instance;

    bool _prepareInterstitialOnInit = false;
    bool _prepareBannerOnInit = false;
    bool _prepareRewardVideoOnInit = false;
    bool _useRewardVideoTimer = false;
    float _rewardVideoTimeMinSeconds = 0;

    std::vector<Ref<IAdSystem>> _activeSystems;
    mutable EAdType _cachedAdType = EAdType::NULL_;
    mutable Ref<IAdSystem> _cachedAdSystem;
    bool _isShowingFullScreenAd = false;
};

} // namespace BraskoEngine::Ads

using BraskoEngine::Ads::AdFacade;
