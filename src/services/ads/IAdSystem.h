#pragma once

#include "engine/Engine.h"
#include "services/ads/AdTypes.h"

namespace BraskoEngine::Ads {

/// One source of ads below the `AdFacade`. A request answers whether it was accepted; any callback may be empty.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;

    virtual bool _pWantActive() const = 0;
    /// True when it will call `onComplete`, perhaps at once.
    virtual bool Initialise(Callback<> onComplete) = 0;
    virtual bool SupportsAdType(EAdType adType) const = 0;
    virtual EAdState GetAdState(EAdType adType) const = 0;
    virtual std::optional<std::string> GetAdNetwork(EAdType adType) const = 0;

    virtual bool PrepareInterstitial() = 0;
    virtual bool PrepareBanner() = 0;
    virtual bool PrepareRewardVideo() = 0;

    /// Once accepted, `onContinue` comes exactly once: at once, if nothing is shown.
    virtual bool ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue) = 0;
    virtual bool ShowBanner(Callback<> onShown, Callback<> onClick) = 0;
    virtual bool HideBanner() = 0;
    /// Like an interstitial. `onComplete` comes before `onContinue` when the player has earned the reward.
    virtual bool ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue,
                                 Callback<> onComplete) = 0;
};

/// Questions to any ad system.
namespace AdSystemExtensions {

bool IsAdReady(const IAdSystem& system, EAdType adType);
bool IsInterstitialReady(const IAdSystem& system);
bool IsBannerReady(const IAdSystem& system);
bool IsRewardVideoReady(const IAdSystem& system);

bool IsAdShowing(const IAdSystem& system, EAdType adType);
bool IsInterstitialShowing(const IAdSystem& system);
bool IsBannerShowing(const IAdSystem& system);
bool IsRewardVideoShowing(const IAdSystem& system);

std::optional<std::string> GetInterstitialAdNetwork(const IAdSystem& system);
std::optional<std::string> GetBannerAdNetwork(const IAdSystem& system);
std::optional<std::string> GetRewardVideoAdNetwork(const IAdSystem& system);

} // namespace AdSystemExtensions

} // namespace BraskoEngine::Ads
