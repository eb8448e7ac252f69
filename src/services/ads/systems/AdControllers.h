#pragma once

#include "engine/Engine.h"
#include "services/ads/AdTypes.h"

namespace BraskoEngine::Ads {

/// Turns an ad network's reports on one type of ad into a state, and into callbacks for the requests that wait.
/// Each `_pOnNext...` list is emptied before it runs, so what a callback adds waits for the report after.
class AdControllerBase {
public:
    virtual ~AdControllerBase() = default;

    EAdState _pState() const { return _state; }

    /// False while an ad is being shown.
    bool PrepareAd(Callback<> onReady = {}, Callback<> onError = {});
    /// Loads the ad first if need be, and joins a show that is in progress.
    bool ShowAd(Callback<> onShown, Callback<> onClick, Callback<> onError);
    void ResetEvents() { OnResetEvents(); }

    // The network's reports.
    void OnAdReady();
    void OnAdShown();
    void OnAdClicked() { RunOnce(_pOnNextClicked); }
    void OnAdError();

    // The network's hooks. Without one, that step succeeds at once.
    std::function<bool()> _pAdReady;
    Callback<> _pPrepareAd;
    Callback<> _pShowAd;

    Event<> _pOnNextReady;
    Event<> _pOnNextShown;
    Event<> _pOnNextClicked;
    Event<> _pOnNextError;

protected:
    virtual void OnPreShowAd() {}
    virtual void OnResetEvents();

    static void RunOnce(Event<>& list) { std::exchange(list, {}).Raise(); }
    void SetStateByReadiness();

private:
    EAdState _state = EAdState::NOT_READY;
};

/// The controller of interstitials, which also close.
class InterstitialAdController : public AdControllerBase {
public:
    void OnAdClosed();

    Event<> _pOnNextClosed;

private:
    void OnResetEvents() override;
};

/// The controller of banners, which stay until they are hidden.
class BannerAdController : public AdControllerBase {
public:
    /// A banner that was requested but is not yet shown is hidden as soon as it is.
    bool HideBanner();

    Callback<> _pHideBanner;
};

/// The controller of reward videos, whose completion a network may report before or after the close.
class RewardVideoAdController : public AdControllerBase {
public:
    void OnAdClosed();
    void OnAdCompleted();

    Event<> _pOnNextClosed;
    Event<> _pOnNextCompleted;

private:
    void OnPreShowAd() override { _onNextCompletedAfterClosed.Clear(); }
    void OnResetEvents() override;

    Event<> _onNextCompletedAfterClosed;
};

} // namespace BraskoEngine::Ads
