#pragma once

#include "services/ads/IAdSystem.h"

/// The device's ad system: interstitials and reward videos from the publisher. It never refuses either; what the
/// publisher does not show continues at once.
class BraskoKestrowAdSystem : public Component, public BraskoEngine::Ads::IAdSystem {
    ENGINE_TYPE(BraskoKestrowAdSystem, Component)

public:
    using EAdState = BraskoEngine::Ads::EAdState;
    using EAdType = BraskoEngine::Ads::EAdType;

    /// The placement of the next interstitial. Each request uses it up.
    static const std::string& _pNextInterstitialAdLocation() { return _nextInterstitialAdLocation; }
    static void _pNextInterstitialAdLocation(const std::string& value) { _nextInterstitialAdLocation = value; }

    bool _pWantActive() const override;
    bool Initialise(Callback<> onComplete) override;
    bool SupportsAdType(EAdType adType) const override;
    EAdState GetAdState(EAdType adType) const override;
    std::optional<std::string> GetAdNetwork(EAdType /*adType*/) const override { return ""; }

    // The publisher loads its ads by itself.
    bool PrepareInterstitial() override { return true; }
    bool PrepareBanner() override { return false; }
    bool PrepareRewardVideo() override { return true; }

    bool ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue) override;
    bool ShowBanner(Callback<> /*onShown*/, Callback<> /*onClick*/) override { return false; }
    bool HideBanner() override { return false; }
    bool ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue, Callback<> onComplete) override;

private:
    static inline std::string _nextInterstitialAdLocation;
};
