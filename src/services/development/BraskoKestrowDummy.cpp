/*
 * Simulates ads, privacy consent, game services and an A/B test, so the game can run its flows
 * without a real publisher. Setup resets the timers and starts the consent and group checks;
 * OnFrame then counts the ad timers down, and OnGui offers the buttons that dismiss the plain
 * views. An ad call sets a showing flag, prepares the shared overlay and shows it, and the
 * callback at the end clears the flag and restarts a timer. Consent and the test group live in
 * Store, so they outlast a session, while sign-in, achievements and scores go to
 * BraskoOstraSocialFacade.
 */
#include "services/development/BraskoKestrowDummy.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/core/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/storage/Store.h"
#include "services/development/BraskoKestrowDummyOverlay.h"
#include "services/development/BraskoOstraSocialFacade.h"
#include "services/game_services/ProjectGameServicesData.h"
#include "services/game_services/ProjectGameServicesFacade.h"
#include "shell/internet/InternetCheckFacade.h"
#include "ui/text/LocalisationFacade.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* LOG_TAG = "[BraskoKestrowDummy]";
// Holds 1 for consent and 0 for refusal; a missing key means that no answer was given. Renaming
// the key would lose the answers already stored.
constexpr const char* SAVE_KEY_CONSENT = "BKDY_Consent";
constexpr const char* SAVE_KEY_AB_TEST_GROUP = "BKDY_AbTestGroup";

// Gate for the calls that need a signed-in player. The operation's name serves the warning alone;
// the caller has to stop on false.
bool CheckSignedIn(std::string_view operation) {
    if (!BraskoOstraSocialFacade::_pIsSignedIn()) {
        Log::Warning("{} {}: Not signed in", LOG_TAG, operation);
    }
    return BraskoOstraSocialFacade::_pIsSignedIn();
}

// True means that the view is free to open. A second request while it is open is logged as an
// error, and the caller must then leave the flag as it is.
bool CheckNotShowing(bool isShowing, std::string_view what) {
    if (isShowing) {
        Log::Error("{} Already showing {}", LOG_TAG, what);
    }
    return !isShowing;
}

} // namespace

// Describes the adjustable settings; the running timers, the showing flags and the consent answer
// are left out. The names are plain strings, so renaming a member does not rename its entry.
ENGINE_DESCRIBE(BraskoKestrowDummy, type) {
    type.Field("_checkConsentDelaySecs", &BraskoKestrowDummy::_checkConsentDelaySecs)
        .Field("_rewardAdLengthSecs", &BraskoKestrowDummy::_rewardAdLengthSecs)
        .Field("_rewardAdPrepareSecs", &BraskoKestrowDummy::_rewardAdPrepareSecs)
        .Field("_interstitialAdLengthSecs", &BraskoKestrowDummy::_interstitialAdLengthSecs)
        .Field("_interstitialAdIntervalSecs", &BraskoKestrowDummy::_interstitialAdIntervalSecs)
        .Field("_abTestEnabled", &BraskoKestrowDummy::_abTestEnabled)
        .Field("_abTestGroupDelaySecs", &BraskoKestrowDummy::_abTestGroupDelaySecs)
        .Field("_abTestDebugGroup", &BraskoKestrowDummy::_abTestDebugGroup);
}

bool BraskoKestrowDummy::_pIsGdprCountry() const {
    // Lower-casing first makes the search ignore case, so "EN" and "English" both match.
    return Strings::Contains(Strings::ToLower(LocalisationFacade::Instance().language()), "en");
}

bool BraskoKestrowDummy::_pIsOnline() const {
    return InternetCheckFacade::_pIsOnline();
}

void BraskoKestrowDummy::Setup() {
    // Starting at 0 lets the first interstitial through without waiting for the interval.
    _interstitialAdIntervalTimer = 0;
    // The first reward ad has to be prepared as well: with the default of 2 it becomes ready after
    // about two seconds online.
    _rewardAdPrepareTimer = _rewardAdPrepareSecs;
    StartRoutine(CheckConsent());
    OnCrossPromotionReadyEvent.Raise(true);
    if (_abTestEnabled) {
        CheckAbTestGroup();
    } else {
        // An empty group tells listeners that no test is running, so they get an answer in both
        // cases.
        OnAbTestGroupReceived.Raise({});
    }
    BraskoOstraSocialFacade::Initialize();
    AddDebugMenu();
}

void BraskoKestrowDummy::OnFrame() {
    // Preparation pauses while offline and while a reward ad is on screen. A frame's step can take
    // the timer slightly below 0, which is why readiness is tested with <= 0.
    if (_rewardAdPrepareTimer > 0 && _pIsOnline() && !_isShowingRewardAd) {
        _rewardAdPrepareTimer -= Time::Delta();
    }
    // Unlike reward preparation, this interval keeps running while offline; it pauses only during
    // an interstitial.
    if (_interstitialAdIntervalTimer > 0 && !_isShowingInterstitialAd) {
        _interstitialAdIntervalTimer -= Time::Delta();
    }
}

void BraskoKestrowDummy::OnGui() {
    // The flag is tested first, so the button is laid out only while the view is open. Clearing
    // the flag is also what lets WaitForMoreApps finish.
    if (_isShowingMoreApps && Gui::LayoutButton("Dismiss More Apps")) {
        _isShowingMoreApps = false;
    }
    if (_isShowingRateUs && Gui::LayoutButton("Dismiss Rate Us")) {
        _isShowingRateUs = false;
    }
}

void BraskoKestrowDummy::AddBreadcrumb(const std::string& crumb) {
    Log::Info("{} Breadcrumb: {}", LOG_TAG, crumb);
}

bool BraskoKestrowDummy::IsRewardAdReady() const {
    return _pIsRewardAdReady();
}

// Answers through onComplete: false at once when no ad is ready, otherwise the result that the
// overlay passes on, which is true when the countdown ran out and false when the ad was closed
// early.
void BraskoKestrowDummy::ShowRewardAd(Callback<bool> onComplete) {
    if (!CheckNotShowing(_isShowingRewardAd, "reward ad")) {
        return;
    }
    Log::Info("{} ShowRewardAd: {} secs", LOG_TAG, _rewardAdLengthSecs);
    if (!_pIsRewardAdReady()) {
        Log::Error("{} ShowRewardAd: Reward ad not ready", LOG_TAG);
        onComplete(false);
        return;
    }
    // Resets the state before calling onComplete, so the caller already sees the ad as finished.
    // Restarting the timer means that another ad is not ready straight away.
    const auto onResult = [this, onComplete](bool result) {
        _isShowingRewardAd = false;
        _rewardAdPrepareTimer = _rewardAdPrepareSecs;
        onComplete(result);
    };
    _isShowingRewardAd = true;
    // Set up before showing, so the overlay already has its mode, callback and countdown when
    // OnShowScreen refreshes it. The overlay must have been registered by then, since _pInstance
    // is filled in OnRegisterScreen.
    BraskoKestrowDummyOverlay::_pInstance()->SetupRewardAd(_rewardAdLengthSecs, {this, onResult});
    ScreenBase::ShowPopupOverlay(BraskoKestrowDummyOverlay::_pInstance());
}

// Returning false means that an ad is already showing or the interval has not passed, and
// onComplete is not called. Returning true means that the request was taken, even when being
// offline leads to onComplete at once with no ad.
bool BraskoKestrowDummy::ShowInterstitialAd(const std::string& /*location*/, Callback<> onComplete) {
    if (!CheckNotShowing(_isShowingInterstitialAd, "interstitial ad") || _interstitialAdIntervalTimer > 0) {
        return false;
    }
    Log::Info("{} ShowInterstitialAd: {} secs", LOG_TAG, _interstitialAdLengthSecs);
    if (!_pIsInterstitialAdReady()) {
        Log::Warning("{} ShowInterstitialAd: Interstitial ad not ready", LOG_TAG);
        onComplete();
        return true;
    }
    const auto onFlowEnd = [this, onComplete] {
        _isShowingInterstitialAd = false;
        // The interval is measured from the end of an ad, not from its start: with the default of
        // 300, requests are turned down for the next five minutes.
        _interstitialAdIntervalTimer = _interstitialAdIntervalSecs;
        onComplete();
    };
    _isShowingInterstitialAd = true;
    BraskoKestrowDummyOverlay::_pInstance()->SetupInterstitalAd(_interstitialAdLengthSecs);
    // The end callback goes to the popup call rather than to the overlay's setup, because an
    // interstitial has no result to report, only an end.
    ScreenBase::ShowPopupOverlay(BraskoKestrowDummyOverlay::_pInstance(), nullptr, {this, onFlowEnd});
    return true;
}

Routine BraskoKestrowDummy::CheckConsent() {
    _gaveConsent.reset();
    // The default of -1 keeps "never answered" apart from a stored refusal, which is 0.
    const int stored = Store::GetInt(SAVE_KEY_CONSENT, -1);
    co_await Seconds(_checkConsentDelaySecs);
    if (stored == 0 || stored == 1) {
        _gaveConsent = stored == 1;
    }
    // Raised with false too, so listeners learn that no form is needed. With English, a stored
    // value of -1 leaves the answer empty and raises true; a stored 0 gives a refusal, which
    // counts as an answer, and raises false.
    OnGDPRConsentFormReadyEvent.Raise(_pIsGdprCountry() && !_gaveConsent.has_value());
}

void BraskoKestrowDummy::SetPrivacyConsent(bool gaveConsent) {
    Log::Info("{} SetPrivacyConsent: {}", LOG_TAG, Strings::FromBool(gaveConsent));
    _gaveConsent = gaveConsent;
    Store::SetInt(SAVE_KEY_CONSENT, gaveConsent ? 1 : 0);
}

std::optional<bool> BraskoKestrowDummy::GetPrivacyConsent() const {
    return _gaveConsent;
}

// Returns to the unanswered state both in memory and in Store; doing only one would let the old
// answer come back. No event is raised here, so the form is next announced by CheckConsent.
void BraskoKestrowDummy::ClearPrivacyData() {
    Log::Info("{} ClearPrivacyData", LOG_TAG);
    _gaveConsent.reset();
    Store::DeleteKey(SAVE_KEY_CONSENT);
}

bool BraskoKestrowDummy::ShouldShowPrivacySettings() const {
    return _pIsGdprCountry();
}

void BraskoKestrowDummy::ShowRateUs() {
    if (CheckNotShowing(_isShowingRateUs, "rate us")) {
        _isShowingRateUs = true;
    }
}

void BraskoKestrowDummy::ShowMoreApps(Callback<> onComplete) {
    if (CheckNotShowing(_isShowingMoreApps, "more apps")) {
        // Must be set before the routine starts, because the routine waits for this flag to become
        // false and could otherwise finish at once.
        _isShowingMoreApps = true;
        StartRoutine(WaitForMoreApps(std::move(onComplete)));
    }
}

Routine BraskoKestrowDummy::WaitForMoreApps(Callback<> onComplete) {
    co_await Until([this] { return !_isShowingMoreApps; });
    onComplete();
}

void BraskoKestrowDummy::LoginToGPGS() {
    // The sign-in callback carries no result and comes after a failure too, so the event reports
    // the state read at that moment.
    BraskoOstraSocialFacade::SignIn({this, [this] { OnGPGSLogin.Raise(IsLoggedinToGPGS()); }});
}

bool BraskoKestrowDummy::IsLoggedinToGPGS() const {
    return BraskoOstraSocialFacade::_pIsSignedIn();
}

void BraskoKestrowDummy::LogoutFromGPGS() {
    BraskoOstraSocialFacade::SignOut();
    OnGPGSLogout.Raise();
}

// True means that the player was signed in and the report was handed on, not that the service
// accepted it; no result callback is passed.
bool BraskoKestrowDummy::ReportProgress(Achievements achievement, double progress) {
    if (!CheckSignedIn("ReportProgress")) {
        return false;
    }
    const ProjectGameServicesData& data = *ProjectGameServicesFacade::_pInstance()->_pData();
    BraskoOstraSocialFacade::ReportAchievementProgress(data.GetPlatformAchievementID(achievement), progress);
    return true;
}

void BraskoKestrowDummy::ShowAchievements() {
    if (CheckSignedIn("ShowAchievements")) {
        BraskoOstraSocialFacade::ShowAchievementsUI();
    }
}

void BraskoKestrowDummy::SetPlayerScore(std::int64_t score) {
    if (CheckSignedIn("SetPlayerScore")) {
        BraskoOstraSocialFacade::ReportLeaderboardScore(DUMMY_LEADERBOARD_ID, score);
    }
}

void BraskoKestrowDummy::ShowLeaderboard() {
    if (CheckSignedIn("ShowLeaderboard")) {
        BraskoOstraSocialFacade::ShowLeaderboardUI();
    }
}

void BraskoKestrowDummy::LogCustomEvent(const std::string& eventId, const Json& eventData) const {
    // Walks from the first entry on every access, so the cost grows with the index. A non-empty
    // eventData must be a JSON object, because key() is valid only for object iterators.
    const auto pairAt = [&eventData](int index) { return std::next(eventData.begin(), index); };
    const auto getKey = [&](int index) { return pairAt(index).key(); };
    const auto getValue = [&](int index) {
        const Json& value = *pairAt(index);
        // Strings are taken as they are, since dump() would put quotes around them: gold stays
        // gold, while a number such as 5 or a nested object is written as JSON.
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    Log::Info("{} EventId: {}", LOG_TAG, eventId);
    Log::Info("{} EventData: {}", LOG_TAG,
              _eventDataSerializer.SerializePairs(static_cast<int>(eventData.size()), getKey, getValue));
}

// Picks the group by priority: the debug setting, then the stored group, then a new draw. The
// debug group is not stored, so going back to NONE brings the earlier stored group into force
// again.
void BraskoKestrowDummy::CheckAbTestGroup() {
    if (_abTestDebugGroup != eDebugTestGroup::NONE) {
        OnAbTestGroupReceived.Raise(_abTestDebugGroup == eDebugTestGroup::A ? AB_TEST_GROUP_A : AB_TEST_GROUP_B);
    } else if (Store::HasKey(SAVE_KEY_AB_TEST_GROUP)) {
        OnAbTestGroupReceived.Raise(Store::GetString(SAVE_KEY_AB_TEST_GROUP));
    } else {
        StartRoutine(DrawAbTestGroup());
    }
}

Routine BraskoKestrowDummy::DrawAbTestGroup() {
    // Drawn before the wait but stored only after it, so ending the session during the delay
    // leaves no group behind. The pointer stays valid across the wait because it refers to a
    // constant literal.
    const char* group = Random::Range(0, 2) == 0 ? AB_TEST_GROUP_A : AB_TEST_GROUP_B;
    co_await Seconds(_abTestGroupDelaySecs);
    SetAbTestGroup(group);
}

// Setting a group stores it and tells listeners; clearing it raises no event. After clearing, the
// next CheckAbTestGroup without a debug group draws again.
void BraskoKestrowDummy::SetAbTestGroup(const std::string& groupId) {
    if (groupId.empty()) {
        Store::DeleteKey(SAVE_KEY_AB_TEST_GROUP);
    } else {
        Store::SetString(SAVE_KEY_AB_TEST_GROUP, groupId);
        OnAbTestGroupReceived.Raise(groupId);
    }
    // Covers both branches, so a deletion is flushed just like a new group.
    Store::Flush();
}

void BraskoKestrowDummy::AddDebugMenu() {
    const auto page = std::make_shared<BraskoDebugMenu>("AbTest");
    // Reads Store whenever it is called, so it shows the stored group and not one forced by the
    // debug setting.
    page->AddInfoTextFunction([] { return "AbTestGroup: " + Store::GetString(SAVE_KEY_AB_TEST_GROUP); }, true);
    page->AddButton("Forget AbTestGroup", {this, [this] { SetAbTestGroup({}); }});
    // Each button captures its own copy of the name, since it is pressed long after the loop
    // variable is gone.
    for (const std::string group : {AB_TEST_GROUP_A, AB_TEST_GROUP_B}) {
        page->AddButton("AbTestGroup -> " + group, {this, [this, group] { SetAbTestGroup(group); }});
    }
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
}
