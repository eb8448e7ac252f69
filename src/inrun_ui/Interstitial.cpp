/*
 * Tries to show an ad and makes sure the game goes on either way.
 */
#include "inrun_ui/Interstitial.h"

#include "foundation/GlobalDefines.h"
#include "services/ads/AdFacade.h"
#include "services/ads/BraskoKestrowAdSystem.h"

void Interstitial::Show(const std::string& placement, const Callback<>& onContinue) {
    const Ref<AdFacade> ads = AdFacade::_pInstance();
    if (ads && GlobalDefines::_pAreInterstitialAdsEnabled()) {
        BraskoKestrowAdSystem::_pNextInterstitialAdLocation(placement);
        // Once the ad is accepted, the callback belongs to it; falling through would continue
        // twice.
        if (ads->ShowInterstitial({}, {}, onContinue)) {
            return;
        }
    }
    onContinue();
}
