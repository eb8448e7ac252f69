/*
 * Describes the app keys, banner settings and consent flag to the engine by name; the system's
 * behaviour lies in its header and base.
 */
#include "services/ads/systems/AdSystem_Adincube.h"

namespace BraskoEngine::Ads {

ENGINE_DESCRIBE(AdSystem_Adincube, type) {
    type.Field("_androidAppKey", &AdSystem_Adincube::_androidAppKey)
        .Field("_iosAppKey", &AdSystem_Adincube::_iosAppKey)
        .Field("_bannerSize", &AdSystem_Adincube::_bannerSize)
        .Field("_bannerPos", &AdSystem_Adincube::_bannerPos)
        .Field("_hasAskedUserConsent", &AdSystem_Adincube::_hasAskedUserConsent);
}

} // namespace BraskoEngine::Ads
