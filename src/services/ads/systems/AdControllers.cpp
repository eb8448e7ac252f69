/*
 * Moves one ad through loading, ready, show requested and showing, and back to ready or not ready
 * after a close or an error. Requests put their callbacks on lists and call the network's hooks;
 * the network's reports change the state first and then run the matching list.
 */
#include "services/ads/systems/AdControllers.h"

namespace BraskoEngine::Ads {

bool AdControllerBase::PrepareAd(Callback<> onReady, Callback<> onError) {
    if (_state == EAdState::SHOW_REQUESTED || _state == EAdState::SHOWING) {
        return false;
    }
    if (_state == EAdState::READY) {
        onReady();
        return true;
    }
    _pOnNextReady.Subscribe(std::move(onReady));
    _pOnNextError.Subscribe(std::move(onError));
    if (_state == EAdState::NOT_READY) {
        // The state changes before the hook runs, because a hook that reports at once would
        // otherwise have its READY overwritten.
        _state = EAdState::PREPARING;
        if (_pPrepareAd) {
            _pPrepareAd();
        } else {
            OnAdReady();
        }
    }
    return true;
}

bool AdControllerBase::ShowAd(Callback<> onShown, Callback<> onClick, Callback<> onError) {
    // An unloaded ad is loaded first, and the ready callback calls ShowAd again, which then finds
    // READY.
    if (_state == EAdState::NOT_READY || _state == EAdState::PREPARING) {
        // The error callback stays listed from the load, so the retry must not list it again.
        return PrepareAd([this, onShown, onClick] { ShowAd(onShown, onClick, nullptr); }, std::move(onError));
    }
    if (_state == EAdState::SHOWING) {
        onShown();
    } else {
        _pOnNextShown.Subscribe(std::move(onShown));
    }
    _pOnNextClicked.Subscribe(std::move(onClick));
    _pOnNextError.Subscribe(std::move(onError));

    if (_state == EAdState::READY) {
        _state = EAdState::SHOW_REQUESTED;
        OnPreShowAd();
        if (_pShowAd) {
            _pShowAd();
        } else {
            OnAdShown();
        }
    }
    return true;
}

void AdControllerBase::OnAdReady() {
    _state = EAdState::READY;
    RunOnce(_pOnNextReady);
}

void AdControllerBase::OnAdShown() {
    // A hide that waits in this list needs to find SHOWING when it runs.
    _state = EAdState::SHOWING;
    RunOnce(_pOnNextShown);
}

void AdControllerBase::OnAdError() {
    SetStateByReadiness();
    RunOnce(_pOnNextError);
    OnResetEvents();
}

void AdControllerBase::OnResetEvents() {
    _pOnNextReady.Clear();
    _pOnNextShown.Clear();
    _pOnNextClicked.Clear();
    _pOnNextError.Clear();
}

void AdControllerBase::SetStateByReadiness() {
    // Without a readiness hook the ad counts as READY, so a hidden banner can be shown again
    // without a load.
    _state = !_pAdReady || _pAdReady() ? EAdState::READY : EAdState::NOT_READY;
}

void InterstitialAdController::OnAdClosed() {
    SetStateByReadiness();
    RunOnce(_pOnNextClosed);
    OnResetEvents();
}

void InterstitialAdController::OnResetEvents() {
    AdControllerBase::OnResetEvents();
    _pOnNextClosed.Clear();
}

bool BannerAdController::HideBanner() {
    if (_pState() == EAdState::SHOW_REQUESTED) {
        _pOnNextShown.Subscribe([this] { HideBanner(); });
    } else if (_pState() == EAdState::SHOWING) {
        OnResetEvents();
        _pHideBanner();
        SetStateByReadiness();
    }
    return true;
}

void RewardVideoAdController::OnAdClosed() {
    SetStateByReadiness();
    RunOnce(_pOnNextClosed);
    // Callbacks still listed here have had no completion yet. They are kept aside before the
    // reset, so a completion after the close still reaches them; the next show drops them.
    if (_pOnNextCompleted.HasListeners()) {
        _onNextCompletedAfterClosed = _pOnNextCompleted;
    }
    OnResetEvents();
}

void RewardVideoAdController::OnAdCompleted() {
    RunOnce(_pOnNextCompleted);
    RunOnce(_onNextCompletedAfterClosed);
}

void RewardVideoAdController::OnResetEvents() {
    AdControllerBase::OnResetEvents();
    _pOnNextClosed.Clear();
    _pOnNextCompleted.Clear();
}

} // namespace BraskoEngine::Ads
