#pragma once

#include "services/ads/systems/AdSystemBase.h"

namespace BraskoEngine::Ads {

/// A development system whose network is the overlay `FakeAdsInEditor`.
class AdSystem_FakeInEditor : public AdSystemBase {
    ENGINE_TYPE(AdSystem_FakeInEditor, AdSystemBase)

public:
    std::optional<std::string> GetAdNetwork(EAdType /*adType*/) const override { return "FakeAdsInEditor"; }

private:
    void OnCreate() override;
    void HookInterstitials();
    void HookBanners();
    void HookRewardVideos();
};

} // namespace BraskoEngine::Ads
