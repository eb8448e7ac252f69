/*
 * Notes at each pause whether a full-screen ad was up, because by the resume that ad may already
 * be over.
 */
#include "services/ads/AdPauseFilter.h"

#include "services/ads/AdFacade.h"

bool AdPauseFilter::IsOwnPause(bool isPaused) {
    if (isPaused) {
        const Ref<AdFacade> ads = AdFacade::_pInstance();
        _didPause = true;
        _didPauseForAd = ads && ads->_pIsShowingFullScreenAd();
        return !_didPauseForAd;
    }
    const bool isOwn = _didPause && !_didPauseForAd;
    _didPause = false;
    _didPauseForAd = false;
    return isOwn;
}
