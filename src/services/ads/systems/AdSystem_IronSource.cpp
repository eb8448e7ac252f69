/*
 * Describes the system's settings to the engine and turns availability changes into ready reports.
 */
#include "services/ads/systems/AdSystem_IronSource.h"

namespace BraskoEngine::Ads {

ENGINE_DESCRIBE(AdSystem_IronSource, type) {
    type.Field("_appKey", &AdSystem_IronSource::_appKey)
        .Field("_adTypes", &AdSystem_IronSource::_adTypes)
        .Field("_bannerSize", &AdSystem_IronSource::_bannerSize)
        .Field("_bannerPos", &AdSystem_IronSource::_bannerPos);
}

void AdSystem_IronSource::OnRewardVideoAvailabilityChanged(bool isAvailable) {
    // Only a gain is passed on; a loss leaves the controller's state unchanged.
    if (isAvailable) {
        OnRewardVideoAdReady();
    }
}

} // namespace BraskoEngine::Ads
