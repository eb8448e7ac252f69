/*
 * Passes full-screen ad requests to BraskoKestrowFacade and fits its answers to what AdFacade
 * expects. AdFacade keeps this system only if the publisher's instance exists when systems are
 * gathered, and the later calls count on that instance.
 */
#include "services/ads/BraskoKestrowAdSystem.h"

#include "services/publisher/BraskoKestrowFacade.h"

ENGINE_DESCRIBE(BraskoKestrowAdSystem, type) {}

bool BraskoKestrowAdSystem::_pWantActive() const {
    return BraskoKestrowFacade::_pInstance() != nullptr;
}

bool BraskoKestrowAdSystem::Initialise(Callback<> onComplete) {
    onComplete();
    return true;
}

bool BraskoKestrowAdSystem::SupportsAdType(EAdType adType) const {
    return adType == EAdType::INTERSTITIAL || adType == EAdType::REWARD_VIDEO;
}

BraskoKestrowAdSystem::EAdState BraskoKestrowAdSystem::GetAdState(EAdType adType) const {
    switch (adType) {
    case EAdType::REWARD_VIDEO:
        return BraskoKestrowFacade::_pInstance()->_pIsRewardAdReady() ? EAdState::READY : EAdState::PREPARING;
    case EAdType::INTERSTITIAL:
        return EAdState::READY;
    default:
        return EAdState::NOT_READY;
    }
}

bool BraskoKestrowAdSystem::ShowInterstitial(Callback<> onShown, Callback<> /*onClick*/, Callback<> onContinue) {
    // Taking the placement out leaves it empty, so an old one cannot carry over to the next
    // request.
    const std::string location = std::exchange(_nextInterstitialAdLocation, {});
    // Some of the publisher's refusals continue by themselves, and some do not.
    const auto continueOnce = [pending = std::make_shared<Callback<>>(std::move(onContinue))] { pending->Take()(); };
    if (BraskoKestrowFacade::_pInstance()->ShowInterstitialAd(location, continueOnce)) {
        onShown();
    } else {
        continueOnce();
    }
    // True even when nothing was shown, since onContinue has been dealt with and false would
    // promise no callback.
    return true;
}

bool BraskoKestrowAdSystem::ShowRewardVideo(Callback<> onShown, Callback<> /*onClick*/, Callback<> onContinue,
                                            Callback<> onComplete) {
    BraskoKestrowFacade::_pInstance()->ShowRewardAd([onContinue, onComplete](bool shouldReward) {
        // The reward has to come before onContinue, as callers of AdFacade expect.
        if (shouldReward) {
            onComplete();
        }
        onContinue();
    });
    onShown();
    return true;
}
