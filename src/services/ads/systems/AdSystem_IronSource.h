#pragma once

#include "services/ads/systems/AdSystemBase.h"

namespace BraskoEngine::Ads {

/// The shell of a system for an ad network whose SDK is not part of the game. It never becomes active.
class AdSystem_IronSource : public AdSystemBase {
    ENGINE_TYPE(AdSystem_IronSource, AdSystemBase)

public:
    enum class EBannerSize { BANNER, LARGE, RECTANGLE, SMART };

    std::optional<std::string> GetAdNetwork(EAdType /*adType*/) const override { return std::nullopt; }

    /// The network's report.
    void OnRewardVideoAvailabilityChanged(bool isAvailable);

private:
    std::string _appKey;
    std::vector<EAdType> _adTypes;
    EBannerSize _bannerSize = EBannerSize::BANNER;
    int _bannerPos = 0;
};

} // namespace BraskoEngine::Ads
