#pragma once

#include "services/ads/systems/AdSystemBase.h"

namespace BraskoEngine::Ads {

/// The shell of a system for an ad network whose SDK is not part of the game. It never becomes active.
class AdSystem_Adincube : public AdSystemBase {
    ENGINE_TYPE(AdSystem_Adincube, AdSystemBase)

public:
    std::optional<std::string> GetAdNetwork(EAdType /*adType*/) const override { return std::nullopt; }

    // The network's reports.
    void OnUserConsentAccepted() { _hasAskedUserConsent = true; }
    void OnUserConsentDeclined() { _hasAskedUserConsent = true; }
    void OnInterstitialError(const std::string& /*errorCode*/) { OnInterstitialAdError(); }
    void OnBannerError(const std::string& /*errorCode*/) { OnBannerAdError(); }
    void OnRewardVideoFetchError(const std::string& /*errorCode*/) { OnRewardVideoAdError(); }
    void OnRewardVideoShowError(const std::string& /*errorCode*/) { OnRewardVideoAdError(); }

private:
    std::string _androidAppKey;
    std::string _iosAppKey;
    int _bannerSize = 0;
    int _bannerPos = 0;
    bool _hasAskedUserConsent = false;
};

} // namespace BraskoEngine::Ads
