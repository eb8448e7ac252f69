/*
 * Puts the publisher's services behind one component and carries start-up past the consent
 * question. OnCreate picks the back-end; Init subscribes to its events, starts it and waits to
 * hear whether the consent form is needed, showing the form first if so. Calls such as ShowRateUs
 * leave a breadcrumb, check that there is a back-end and pass on to it. The back-end and the
 * consent state are static, so they belong to the class and not to one instance.
 */
#include "services/publisher/BraskoKestrowFacade.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "services/ads/AdFacade.h"
#include "services/publisher/KestrowOrvikImplementation.h"
#include "services/publisher/Screen_GDPRConsent.h"

using BraskoEngine::Ads::EAdType;

namespace {

constexpr const char* LOG_TAG = "[BraskoKestrowFacade]";

/// Subscribes for one raise only.
template <class... Args>
void SubscribeOnce(Event<Args...>& event, Callback<Args...> listener) {
    // The subscription is known only once Subscribe returns, so the lambda captures a shared slot
    // that is filled afterwards.
    const auto self = std::make_shared<Callback<Args...>>();
    *self = event.Subscribe([&event, self, listener](Args... args) {
        event.Unsubscribe(self->Take());
        listener(args...);
    });
}

} // namespace

ENGINE_DESCRIBE(BraskoKestrowFacade, type) {}

void BraskoKestrowFacade::OnCreate() {
    // A second instance destroys its owner and returns before it touches the shared back-end or
    // the ad events, so the first one stays in charge.
    if (_instance) {
        Destroy(&Owner());
        return;
    }
    _instance = this;
    // A device back-end on the same owner replaces one given earlier to SetBackend; without it,
    // the earlier one stays.
    if (const Ref<KestrowOrvikImplementation> device = GetComponent<KestrowOrvikImplementation>()) {
        _backend = device;
    }

    // Other ad types leave no breadcrumb. The prefix comes first so that bind_front can fix it and
    // leave the ad type to the event.
    const auto leaveAdBreadcrumb = [this](const char* prefix, EAdType adType) {
        if (adType == EAdType::INTERSTITIAL || adType == EAdType::REWARD_VIDEO) {
            AddBreadcrumb(prefix + EnumName(adType));
        }
    };
    AdFacade::_OnAdTypeShown.Subscribe(this, std::bind_front(leaveAdBreadcrumb, "ShowOverlay: "));
    AdFacade::_OnAdTypeEnded.Subscribe(this, std::bind_front(leaveAdBreadcrumb, "HideOverlay: "));
    AddDebugMenu();
}

// The job is finished only when Init calls back, which can be as late as the player's answer to
// the consent form.
void BraskoKestrowFacade::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    Init({this, [this] { _initState = InitialisationState::FINISHED; }});
}

// A back-end must be set by now. Without one, onComplete is not called and the job stays
// INITIALISING.
void BraskoKestrowFacade::Init(Callback<> onComplete) {
    if (!_backend) {
        Log::Error("{} Set backend before initialising", LOG_TAG);
        return;
    }
    _backend->OnGDPRConsentFormReadyEvent.Subscribe(&OnGDPRConsentFormReadyEvent);
    _backend->OnCrossPromotionReadyEvent.Subscribe(&OnCrossPromotionReadyEvent);
    _backend->OnAbTestGroupReceived.Subscribe(this, &BraskoKestrowFacade::OnAbTestGroupReceived);
    // Setup comes after the subscriptions, so an event raised while it runs is not missed.
    _backend->Setup();

    // Runs only once _showGDPRConsentForm has a value, which is what makes the dereference valid.
    const auto finalise = [this, onComplete] {
        if (*_showGDPRConsentForm) {
            ShowGDPRConsentForm(onComplete);
        } else {
            onComplete();
        }
    };
    // The back-end may have answered during Setup. If so, go on at once; if not,
    // OnGDPRConsentFormReadyEvent runs finalise later.
    if (_showGDPRConsentForm.has_value()) {
        finalise();
    } else {
        _onNextGDPRConsentFormReady.Subscribe(this, finalise);
    }
}

void BraskoKestrowFacade::OnGDPRConsentFormReadyEvent(bool showForm) {
    // The value is stored before the raise because the waiting listener reads it.
    _showGDPRConsentForm = showForm;
    // Swapping in an empty event first means that each waiting listener runs once, even if the
    // back-end reports again.
    std::exchange(_onNextGDPRConsentFormReady, {}).Raise();
}

void BraskoKestrowFacade::ShowGDPRConsentForm(Callback<> onChoiceMade) {
    // Subscribe before the form is shown. On an answer the form is closed first, and only then
    // does start-up continue.
    Screen_GDPRConsent::_pOnNextChoiceMade.Subscribe([onChoiceMade] {
        Screen_GDPRConsent::_pInstance()->EndFlow();
        onChoiceMade();
    });
    ScreenBase::ShowPopupOverlay(Screen_GDPRConsent::_pInstance());
}

void BraskoKestrowFacade::OnAbTestGroupReceived(const std::string& groupId) {
    // The old id is dropped along with the old group. Both fields are up to date before listeners
    // are told.
    _abTestId.clear();
    _abTestGroup = groupId;
    _OnAbTestGroupReceived.Raise(groupId);
}

void BraskoKestrowFacade::OnAppPause(bool isPaused) {
    if (_pauses.IsOwnPause(isPaused)) {
        AddBreadcrumb(isPaused ? "AppBackground" : "AppForeground");
    }
}

bool BraskoKestrowFacade::CheckBackend() {
    if (!_backend) {
        Log::Error("{} No backend set", LOG_TAG);
    }
    return _backend != nullptr;
}

// Checks first, so the breadcrumb goes only to a back-end that exists; callers can use the result
// to guard their own call.
bool BraskoKestrowFacade::CheckBackend(const std::string& crumb) {
    if (!CheckBackend()) {
        return false;
    }
    _backend->AddBreadcrumb(crumb);
    return true;
}

// Like the two queries below, this answers false without a back-end and logs nothing, unlike
// CheckBackend.
bool BraskoKestrowFacade::_pIsRewardAdReady() const {
    return _backend && _backend->IsRewardAdReady();
}

bool BraskoKestrowFacade::_pShouldShowPrivacySettings() const {
    return _backend && _backend->ShouldShowPrivacySettings();
}

bool BraskoKestrowFacade::_pIsLoggedInToGPGS() const {
    return _backend && _backend->IsLoggedinToGPGS();
}

void BraskoKestrowFacade::AddBreadcrumb(const std::string& crumb) {
    CheckBackend(crumb);
}

void BraskoKestrowFacade::ShowRewardAd(Callback<bool> onComplete) {
    AddBreadcrumb("ShowRewardAd");
    if (CheckBackend()) {
        _backend->ShowRewardAd(std::move(onComplete));
    }
}

bool BraskoKestrowFacade::ShowInterstitialAd(const std::string& location, Callback<> onComplete) {
    AddBreadcrumb("ShowInterstitialAd");
    if (location.empty()) {
        Log::Error("{} ShowInterstitialAd: location not set", LOG_TAG);
        return false;
    }
    // The check short-circuits, so without a back-end the result is false and nothing is shown.
    return CheckBackend() && _backend->ShowInterstitialAd(location, std::move(onComplete));
}

void BraskoKestrowFacade::SetPrivacyConsent(bool gaveConsent) {
    AddBreadcrumb("SetPrivacyConsent");
    if (CheckBackend()) {
        _backend->SetPrivacyConsent(gaveConsent);
    }
}

bool BraskoKestrowFacade::GetPrivacyConsent() const {
    // A refusal and a missing answer both give false here; _pShouldShowPrivacySettings can tell
    // them apart.
    return _backend && _backend->GetPrivacyConsent().value_or(false);
}

void BraskoKestrowFacade::ClearPrivacyData() {
    if (CheckBackend()) {
        _backend->ClearPrivacyData();
    }
}

void BraskoKestrowFacade::ShowRateUs() {
    AddBreadcrumb("ShowRateUs");
    if (CheckBackend()) {
        _backend->ShowRateUs();
    }
}

void BraskoKestrowFacade::ShowMoreApps(Callback<> onComplete) {
    AddBreadcrumb("ShowMoreApps");
    if (CheckBackend()) {
        _backend->ShowMoreApps(std::move(onComplete));
    }
}

void BraskoKestrowFacade::LoginToGPGS(Callback<bool> onResult) {
    if (CheckBackend("LoginToGPGS")) {
        // Subscribe before asking, so that a result raised during the call still reaches onResult.
        SubscribeOnce(_backend->OnGPGSLogin, std::move(onResult));
        _backend->LoginToGPGS();
    } else {
        // No event will come without a back-end, so the caller is told of the failure directly.
        onResult(false);
    }
}

void BraskoKestrowFacade::LogoutFromGPGS(Callback<> onResult) {
    if (CheckBackend("LogoutFromGPGS")) {
        SubscribeOnce(_backend->OnGPGSLogout, std::move(onResult));
        _backend->LogoutFromGPGS();
    } else {
        onResult();
    }
}

bool BraskoKestrowFacade::ReportAchievementProgress(Achievements achievement, float progressPercent) {
    return CheckBackend("ReportAchievementProgress") && _backend->ReportProgress(achievement, progressPercent);
}

void BraskoKestrowFacade::ShowAchievements() {
    if (CheckBackend("ShowAchievements")) {
        _backend->ShowAchievements();
    }
}

void BraskoKestrowFacade::SetPlayerScore(std::int64_t score) {
    if (CheckBackend("SetPlayerScore")) {
        _backend->SetPlayerScore(score);
    }
}

void BraskoKestrowFacade::ShowLeaderboard() {
    if (CheckBackend("ShowLeaderboard")) {
        _backend->ShowLeaderboard();
    }
}

void BraskoKestrowFacade::AddDebugMenu() {
    const auto page = std::make_shared<BraskoDebugMenu>("BraskoKestrow");
    page->AddInfoTextFunction(
        [] { return fmt::format("AbTest: {0}\nAbTestGroup: {1}", _instance->_abTestId, _instance->_abTestGroup); },
        true);
    page->AddButton("RewardAd", {this, [this] { ShowRewardAd(); }});
    page->AddButton("Interstitial", {this, [this] { ShowInterstitialAd("TestInterstitial"); }});
    // The label is a function because it depends on the current consent. An unanswered player
    // counts as false, so the button reads GiveConsent and a press sets true.
    page->AddButton([] { return std::string(_instance->GetPrivacyConsent() ? "RemoveConsent" : "GiveConsent"); },
                    {this, [this] { SetPrivacyConsent(!GetPrivacyConsent()); }});
    page->AddButton("MoreApps", {this, [this] { ShowMoreApps(); }});
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
}
