/*
 * Routes requests by ad type to the controller that holds that ad's state. For full-screen ads it
 * also lists the callbacks for close and completion, which the shared ShowAd does not know about.
 */
#include "services/ads/systems/AdSystemBase.h"

namespace BraskoEngine::Ads {

ENGINE_DESCRIBE(AdSystemBase, type) {}

EAdState AdSystemBase::GetAdState(EAdType adType) const {
    const auto found = _adControllers.find(adType);
    // A type without a controller reads as NOT_READY here, whereas ShowAd throws for it through
    // at().
    return found != _adControllers.end() ? found->second->_pState() : EAdState::NOT_READY;
}

bool AdSystemBase::ShowAd(EAdType adType, Callback<> onShown, Callback<> onClick, Callback<> onError) {
    return _adControllers.at(adType)->ShowAd(std::move(onShown), std::move(onClick), std::move(onError));
}

// A full-screen request continues after a close or after an error; the reset that follows either drops the other.
bool AdSystemBase::ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue) {
    _interstitialAdController._pOnNextClosed.Subscribe(onContinue);
    return ShowAd(EAdType::INTERSTITIAL, onShown, onClick, onContinue);
}

bool AdSystemBase::ShowBanner(Callback<> onShown, Callback<> onClick) {
    return ShowAd(EAdType::BANNER, onShown, onClick, nullptr);
}

bool AdSystemBase::ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue,
                                   Callback<> onComplete) {
    // Both lists are filled before the show is requested, since a hook may report the whole ad
    // within that call.
    _rewardVideoAdController._pOnNextClosed.Subscribe(onContinue);
    _rewardVideoAdController._pOnNextCompleted.Subscribe(onComplete);
    return ShowAd(EAdType::REWARD_VIDEO, onShown, onClick, onContinue);
}

} // namespace BraskoEngine::Ads
