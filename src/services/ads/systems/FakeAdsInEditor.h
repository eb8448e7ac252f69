/*
 * Declares a single shared overlay that keeps its own state for each type of ad, apart from the
 * states in the controllers. Prepare must finish before Show is called: a show without a loaded ad
 * is logged and runs none of its callbacks.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "services/ads/AdTypes.h"

namespace BraskoEngine::Ads {

/// A fake ad network for development. A full-screen ad lasts while an external program runs, and always rewards.
class FakeAdsInEditor : public Component {
    ENGINE_TYPE(FakeAdsInEditor, Component)

public:
    static constexpr const char* WINDOWS_APP_PATH = "Tools/FakeAds/FakeAds.exe";
    static constexpr const char* MAC_APP_PATH = "Tools/FakeAds/FakeAds.app";

    // Empty until the first instance has run OnCreate.
    static Ref<FakeAdsInEditor> _pInstance() { return _instance; }

    bool _pInterstitialReady() const { return _interstitialState == EAdState::READY; }
    bool _pBannerReady() const { return _bannerState == EAdState::READY; }
    bool _pRewardVideoReady() const { return _rewardVideoState == EAdState::READY; }
    bool _pInterstitialShowing() const { return _interstitialState == EAdState::SHOWING; }
    // Also decides whether OnGui draws the banner.
    bool _pBannerShowing() const { return _bannerState == EAdState::SHOWING; }
    bool _pRewardVideoShowing() const { return _rewardVideoState == EAdState::SHOWING; }

    // Hands Load the address of the state to change, so that one routine serves all types.
    void PrepareInterstitial(Callback<> onReady) { StartRoutine(Load(&_interstitialState, onReady)); }
    void PrepareBanner(Callback<> onReady) { StartRoutine(Load(&_bannerState, onReady)); }
    void PrepareRewardVideo(Callback<> onReady) { StartRoutine(Load(&_rewardVideoState, onReady)); }

    void ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue);
    void ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue, Callback<> onComplete);
    void ShowBanner(Callback<> onShown, Callback<> onClick);
    // Goes straight back to READY, so the banner can be shown again without another load.
    void HideBanner() { _bannerState = EAdState::READY; }

private:
    void OnCreate() override;
    void OnGui() override;

    Routine Load(EAdState* state, Callback<> onReady);
    void ShowFullScreenAd(EAdState& state, const std::string& arg, Callback<> onShown, Callback<> onContinue,
                          Callback<> onComplete);
    /// Both callbacks run even when the program is missing.
    static Routine OpenFakeAdsApp(std::string arg, Callback<> onOpened, Callback<> onClosed);

    static inline Ref<FakeAdsInEditor> _instance;

    // Seconds that each load takes.
    float _adPrepareTime = 1;
    Ref<Texture> _bannerTexture;

    EAdState _interstitialState = EAdState::NOT_READY;
    EAdState _bannerState = EAdState::NOT_READY;
    EAdState _rewardVideoState = EAdState::NOT_READY;
    // Replaced by each ShowBanner that finds the banner loaded, even when it is already showing.
    Callback<> _onBannerClick;
};

} // namespace BraskoEngine::Ads
