/*
 * Routes ad requests to the systems found below this component. Start-up gathers the systems that
 * want to be active, waits for each to initialise, then prepares the ad types chosen in the
 * settings. Later calls pick a system by type, and shows pass through ShowAd, which may put in the
 * reward timer before the system sees the callbacks. Full-screen shows share one flag, raised
 * before the system is called and lowered on continue or refusal.
 */
#include "services/ads/AdFacade.h"

#include "foundation/flow/JobCounter.h"

namespace BraskoEngine::Ads {

namespace {

bool Prepare(IAdSystem& system, EAdType adType) {
    switch (adType) {
    case EAdType::INTERSTITIAL:
        return system.PrepareInterstitial();
    case EAdType::BANNER:
        return system.PrepareBanner();
    case EAdType::REWARD_VIDEO:
        return system.PrepareRewardVideo();
    default:
        Log::Error("[AdFacade] Unexpected ad type '{}'", EnumName(adType));
        return false;
    }
}

} // namespace

ENGINE_DESCRIBE(AdFacade, type) {
    type.Field("_prepareInterstitialOnInit", &AdFacade::_prepareInterstitialOnInit)
        .Field("_prepareBannerOnInit", &AdFacade::_prepareBannerOnInit)
        .Field("_prepareRewardVideoOnInit", &AdFacade::_prepareRewardVideoOnInit)
        .Field("_useRewardVideoTimer", &AdFacade::_useRewardVideoTimer)
        .Field("_rewardVideoTimeMinSeconds", &AdFacade::_rewardVideoTimeMinSeconds);
}

void AdFacade::OnCreate() {
    if (_instance) {
        Log::Error("[AdFacade] Instance already exists");
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

void AdFacade::OnStartInitialising() {
    // Must precede Init, which can finish before it returns; set afterwards, this would overwrite
    // FINISHED and start-up would go on waiting.
    _initState = InitialisationState::INITIALISING;
    Init({this, [this] { _initState = InitialisationState::FINISHED; }});
}

void AdFacade::Init(Callback<> onComplete) {
    FindActiveSystems();
    const auto finish = [this, onComplete] {
        PrepareOnInit();
        onComplete();
    };
    // Say there are two systems and the first is ready at once. Our own job makes the count 1, the
    // first system takes it to 2 and back to 1, the second to 2, and our EndJob to 1. The second
    // system's answer then brings it to 0 and runs finish. With no systems, our own EndJob
    // finishes at once.
    const auto jobs = std::make_shared<JobCounter>(Callback<>(this, finish));
    // A job of our own keeps a system that is ready at once from ending the count early.
    jobs->BeginJob();
    for (const Ref<IAdSystem>& system : _activeSystems) {
        jobs->BeginJob();
        // A system that returns false is taken not to call back, so its job is ended here. One
        // that returns true must call back, or the count never reaches zero.
        if (!system || !system->Initialise([jobs] { jobs->EndJob(); })) {
            jobs->EndJob();
        }
    }
    jobs->EndJob();
}

void AdFacade::FindActiveSystems() {
    _activeSystems.clear();
    for (const Ref<IAdSystem>& system : Owner().GetComponentsInChildren<IAdSystem>()) {
        if (system->_pWantActive()) {
            _activeSystems.push_back(system);
        } else {
            // This switches off the system's whole object, not just the component.
            system.As<Component>()->Owner().SetActive(false);
        }
    }
}

void AdFacade::PrepareOnInit() {
    if (_prepareInterstitialOnInit) {
        PrepareInterstitial();
    }
    if (_prepareBannerOnInit) {
        PrepareBanner();
    }
    if (_prepareRewardVideoOnInit) {
        PrepareRewardVideo();
    }
}

Ref<IAdSystem> AdFacade::ChooseSystemForAdType(EAdType adType) const {
    // Remembers the answer for the last type asked about. A missing system is not remembered: the
    // null makes the next call search again. When several systems serve a type, the earliest in
    // _activeSystems wins.
    if (adType != _cachedAdType || !_cachedAdSystem) {
        const auto serves = [adType](const Ref<IAdSystem>& system) { return system && system->SupportsAdType(adType); };
        const auto found = std::ranges::find_if(_activeSystems, serves);
        _cachedAdType = adType;
        _cachedAdSystem = found != _activeSystems.end() ? *found : Ref<IAdSystem>();
    }
    return _cachedAdSystem;
}

Ref<IAdSystem> AdFacade::RequireSystem(EAdType adType) const {
    const Ref<IAdSystem> system = ChooseSystemForAdType(adType);
    if (!system) {
        Log::Error("[AdFacade] Ad type '{}' is not supported", EnumName(adType));
    }
    return system;
}

bool AdFacade::Supports(EAdType adType) const {
    return ChooseSystemForAdType(adType) != nullptr;
}

bool AdFacade::IsReady(EAdType adType) const {
    const Ref<IAdSystem> system = ChooseSystemForAdType(adType);
    return system && AdSystemExtensions::IsAdReady(*system, adType);
}

bool AdFacade::IsShowing(EAdType adType) const {
    const Ref<IAdSystem> system = ChooseSystemForAdType(adType);
    return system && AdSystemExtensions::IsAdShowing(*system, adType);
}

std::optional<std::string> AdFacade::NetworkOf(EAdType adType) const {
    const Ref<IAdSystem> system = ChooseSystemForAdType(adType);
    return system ? system->GetAdNetwork(adType) : std::nullopt;
}

void AdFacade::PrepareAd(EAdType adType) {
    const Ref<IAdSystem> system = RequireSystem(adType);
    if (system && !Prepare(*system, adType)) {
        Log::Error("[AdFacade] There was a problem preparing ad of type '{}'", EnumName(adType));
    }
}

bool AdFacade::ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue) {
    if (_isShowingFullScreenAd) {
        Log::Error("[AdFacade] Cannot show interstitial ad while showing another full-screen ad");
        return false;
    }
    return ShowAd(EAdType::INTERSTITIAL, {onShown, onClick, onContinue});
}

bool AdFacade::ShowBanner(Callback<> onShown, Callback<> onClick) {
    return ShowAd(EAdType::BANNER, {onShown, onClick});
}

void AdFacade::HideBanner() {
    if (const Ref<IAdSystem> system = RequireSystem(EAdType::BANNER)) {
        system->HideBanner();
    }
}

bool AdFacade::ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue, Callback<> onComplete) {
    if (_isShowingFullScreenAd) {
        Log::Error("[AdFacade] Cannot show reward video ad while showing another full-screen ad");
        return false;
    }
    return ShowAd(EAdType::REWARD_VIDEO, {onShown, onClick, onContinue, onComplete});
}

bool AdFacade::ShowAd(EAdType adType, Request request) {
    const Ref<IAdSystem> system = RequireSystem(adType);
    if (!system) {
        return false;
    }
    // The callbacks are swapped before the show, so the system only ever receives the timed ones.
    if (adType == EAdType::REWARD_VIDEO && _useRewardVideoTimer) {
        InitRewardVideoTimer(request);
    }
    const bool isAccepted = adType == EAdType::BANNER ? system->ShowBanner(request.onShown, request.onClick)
                                                      : ShowFullScreenAd(*system, adType, request);
    if (!isAccepted) {
        Log::Error("[AdFacade] There was a problem showing ad of type '{}'", EnumName(adType));
    }
    return isAccepted;
}

bool AdFacade::ShowFullScreenAd(IAdSystem& system, EAdType adType, const Request& request) {
    // Both callbacks share this flag, and it outlives the call, since the system may run them
    // later.
    const auto wasShown = std::make_shared<bool>(false);
    const auto onShown = [adType, request, wasShown] {
        request.onShown();
        _OnAdTypeShown.Raise(adType);
        *wasShown = true;
    };
    const auto onContinue = [this, adType, request, wasShown] {
        // The caller's onContinue runs while the flag is still up, so another full-screen show
        // asked for from inside it is refused.
        request.onContinue();
        _isShowingFullScreenAd = false;
        // A request can continue without an ad having been shown, and then no end is announced, so
        // listeners don't get an end without a start.
        if (*wasShown) {
            _OnAdTypeEnded.Raise(adType);
        }
    };

    // Set before the call because a system may continue before it returns; set afterwards, the
    // flag would stay up and block later full-screen ads.
    _isShowingFullScreenAd = true;
    const bool isAccepted =
        adType == EAdType::REWARD_VIDEO
            ? system.ShowRewardVideo(onShown, request.onClick, {this, onContinue}, request.onComplete)
            : system.ShowInterstitial(onShown, request.onClick, {this, onContinue});
    // A refusal brings no onContinue, so the flag has to come down here.
    if (!isAccepted) {
        _isShowingFullScreenAd = false;
    }
    return isAccepted;
}

void AdFacade::InitRewardVideoTimer(Request& request) {
    const double startTime = Time::PreciseRealNow();
    // The lambda holds its own copy of the request, taken before these assignments, so it still
    // has the caller's onContinue and onComplete. Clearing onComplete below drops only the
    // network's report. The time runs from the request, not from the moment the ad appears.
    request.onContinue = {this, [this, startTime, request] { CheckRewardVideoTimer(startTime, request); }};
    request.onComplete = nullptr;
}

void AdFacade::CheckRewardVideoTimer(double startTime, const Request& request) const {
    // With a minimum of 20 seconds and a start at 100, continuing at 115 gives no reward, while
    // continuing at 120 does. onContinue follows in both cases.
    if (Time::PreciseRealNow() - startTime >= _rewardVideoTimeMinSeconds) {
        request.onComplete();
    }
    request.onContinue();
}

} // namespace BraskoEngine::Ads
