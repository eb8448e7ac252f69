/*
 * Joins the ad system interface to one controller for each type of ad. Requests go down through
 * the controllers to hooks that a derived system has installed; the network's answers come back
 * through the public report methods, which change the controller's state and release the waiting
 * callbacks. Hooks should be in place before the first request, because a missing prepare or show
 * hook counts as a step that succeeded.
 */
#pragma once

#include "services/ads/IAdSystem.h"
#include "services/ads/systems/AdControllers.h"

#include <map>

namespace BraskoEngine::Ads {

/// The base of systems that drive an ad network themselves. A derived system installs the network's hooks when it is
/// created, and passes on its reports. It stays inactive until it overrides the first three operations.
class AdSystemBase : public Component, public IAdSystem {
    ENGINE_TYPE(AdSystemBase, Component)

public:
    bool _pWantActive() const override { return false; }
    bool Initialise(Callback<> /*onComplete*/) override { return false; }
    bool SupportsAdType(EAdType /*adType*/) const override { return false; }
    // Answered from the controllers, so a derived system gets it right as long as it passes on its
    // network's reports.
    EAdState GetAdState(EAdType adType) const override;

    bool PrepareInterstitial() override { return PrepareAd(EAdType::INTERSTITIAL); }
    bool PrepareBanner() override { return PrepareAd(EAdType::BANNER); }
    bool PrepareRewardVideo() override { return PrepareAd(EAdType::REWARD_VIDEO); }

    bool ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue) override;
    bool ShowBanner(Callback<> onShown, Callback<> onClick) override;
    // A hide that comes between the show request and OnBannerAdShown is carried out when that
    // report arrives.
    bool HideBanner() override { return _bannerAdController.HideBanner(); }
    bool ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue, Callback<> onComplete) override;

    // The network's reports.
    void OnInterstitialAdReady() { _interstitialAdController.OnAdReady(); }
    void OnInterstitialAdShown() { _interstitialAdController.OnAdShown(); }
    void OnInterstitialAdClicked() { _interstitialAdController.OnAdClicked(); }
    void OnInterstitialAdClosed() { _interstitialAdController.OnAdClosed(); }
    void OnInterstitialAdError() { _interstitialAdController.OnAdError(); }
    void OnBannerAdReady() { _bannerAdController.OnAdReady(); }
    // Moves the banner from SHOW_REQUESTED to SHOWING, the state in which a hide takes effect.
    void OnBannerAdShown() { _bannerAdController.OnAdShown(); }
    void OnBannerAdClicked() { _bannerAdController.OnAdClicked(); }
    void OnBannerAdError() { _bannerAdController.OnAdError(); }
    void OnRewardVideoAdReady() { _rewardVideoAdController.OnAdReady(); }
    void OnRewardVideoAdShown() { _rewardVideoAdController.OnAdShown(); }
    void OnRewardVideoAdClicked() { _rewardVideoAdController.OnAdClicked(); }
    void OnRewardVideoAdClosed() { _rewardVideoAdController.OnAdClosed(); }
    // May come before or after OnRewardVideoAdClosed; the controller keeps the callbacks for
    // either order.
    void OnRewardVideoAdCompleted() { _rewardVideoAdController.OnAdCompleted(); }
    // Serves failed loads and failed shows alike, and releases the continue callback of a waiting
    // ShowRewardVideo.
    void OnRewardVideoAdError() { _rewardVideoAdController.OnAdError(); }

protected:
    // The network's hooks.
    void _pInterstitialAdReady(std::function<bool()> hook) { _interstitialAdController._pAdReady = std::move(hook); }
    void _pPrepareInterstitialAd(Callback<> hook) { _interstitialAdController._pPrepareAd = std::move(hook); }
    void _pShowInterstitialAd(Callback<> hook) { _interstitialAdController._pShowAd = std::move(hook); }
    // Banners have no readiness hook here, so after a hide or an error their controller goes to
    // READY.
    void _pPrepareBannerAd(Callback<> hook) { _bannerAdController._pPrepareAd = std::move(hook); }
    void _pShowBannerAd(Callback<> hook) { _bannerAdController._pShowAd = std::move(hook); }
    void _pHideBannerAd(Callback<> hook) { _bannerAdController._pHideBanner = std::move(hook); }
    void _pRewardVideoAdReady(std::function<bool()> hook) { _rewardVideoAdController._pAdReady = std::move(hook); }
    void _pPrepareRewardVideoAd(Callback<> hook) { _rewardVideoAdController._pPrepareAd = std::move(hook); }
    void _pShowRewardVideoAd(Callback<> hook) { _rewardVideoAdController._pShowAd = std::move(hook); }

    // Starts a load without callbacks. It does nothing more if a load is running or the ad is
    // ready, and returns false while the ad is requested or showing.
    bool PrepareAd(EAdType adType) { return _adControllers.at(adType)->PrepareAd(); }
    bool ShowAd(EAdType adType, Callback<> onShown, Callback<> onClick, Callback<> onError);

private:
    InterstitialAdController _interstitialAdController;
    BannerAdController _bannerAdController;
    RewardVideoAdController _rewardVideoAdController;
    // The entries point at the controllers inside this object, so they hold only for this object
    // and not for a copy. The map is const: at() finds these types and throws for another one.
    const std::map<EAdType, AdControllerBase*> _adControllers{
        {EAdType::INTERSTITIAL, &_interstitialAdController},
        {EAdType::BANNER, &_bannerAdController},
        {EAdType::REWARD_VIDEO, &_rewardVideoAdController},
    };
};

} // namespace BraskoEngine::Ads
