/*
 * Connects the ad controllers of the base to the FakeAdsInEditor overlay. OnCreate installs the
 * hooks; a request then runs from a controller through its hook to the overlay, and the overlay's
 * callbacks return as the base's report methods. No error report is connected.
 */
#include "services/ads/systems/AdSystem_FakeInEditor.h"

#include "services/ads/systems/FakeAdsInEditor.h"

namespace BraskoEngine::Ads {

namespace {

FakeAdsInEditor& Overlay() {
    // Looked up whenever a hook runs, not when it is installed, so the overlay must exist by the
    // first request.
    return *FakeAdsInEditor::_pInstance();
}

} // namespace

ENGINE_DESCRIBE(AdSystem_FakeInEditor, type) {}

void AdSystem_FakeInEditor::OnCreate() {
    HookInterstitials();
    HookBanners();
    HookRewardVideos();
}

void AdSystem_FakeInEditor::HookInterstitials() {
    _pInterstitialAdReady([] { return Overlay()._pInterstitialReady(); });
    _pPrepareInterstitialAd([this] { Overlay().PrepareInterstitial({this, &AdSystemBase::OnInterstitialAdReady}); });
    _pShowInterstitialAd([this] {
        // The click callback is null because the overlay ignores it for full-screen ads.
        Overlay().ShowInterstitial({this, &AdSystemBase::OnInterstitialAdShown}, nullptr,
                                   {this, &AdSystemBase::OnInterstitialAdClosed});
    });
}

void AdSystem_FakeInEditor::HookBanners() {
    _pPrepareBannerAd([this] { Overlay().PrepareBanner({this, &AdSystemBase::OnBannerAdReady}); });
    _pShowBannerAd([this] {
        Overlay().ShowBanner({this, &AdSystemBase::OnBannerAdShown}, {this, &AdSystemBase::OnBannerAdClicked});
    });
    _pHideBannerAd([] { Overlay().HideBanner(); });
}

void AdSystem_FakeInEditor::HookRewardVideos() {
    _pRewardVideoAdReady([] { return Overlay()._pRewardVideoReady(); });
    _pPrepareRewardVideoAd([this] { Overlay().PrepareRewardVideo({this, &AdSystemBase::OnRewardVideoAdReady}); });
    _pShowRewardVideoAd([this] {
        // The overlay reports completion before the close, so the reward is known when the request
        // continues.
        Overlay().ShowRewardVideo({this, &AdSystemBase::OnRewardVideoAdShown}, nullptr,
                                  {this, &AdSystemBase::OnRewardVideoAdClosed},
                                  {this, &AdSystemBase::OnRewardVideoAdCompleted});
    });
}

} // namespace BraskoEngine::Ads
