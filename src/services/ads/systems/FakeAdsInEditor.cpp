/*
 * Plays the part of an ad network with timers, an on-screen strip and an external program. A load
 * waits and then marks the ad ready. A full-screen ad counts as showing while the program runs,
 * and its end reports completion and then the close. A banner is a button drawn for as long as its
 * state is SHOWING.
 */
#include "services/ads/systems/FakeAdsInEditor.h"

#include "engine/device/Process.h"
#include "engine/gui/Gui.h"
#include "engine/render/Display.h"

namespace BraskoEngine::Ads {

namespace {

constexpr float BANNER_HEIGHT = 64;

bool CheckLoaded(EAdState state, std::string_view operation) {
    // Ads already requested or showing pass this check; the show methods then leave them as they
    // are.
    const bool isLoaded = state != EAdState::NOT_READY && state != EAdState::PREPARING;
    if (!isLoaded) {
        Log::Error("[FakeAdsInEditor] {} failed; not ready", operation);
    }
    return isLoaded;
}

} // namespace

ENGINE_DESCRIBE(FakeAdsInEditor, type) {
    type.Field("_adPrepareTime", &FakeAdsInEditor::_adPrepareTime)
        .Field("_bannerTexture", &FakeAdsInEditor::_bannerTexture);
}

void FakeAdsInEditor::OnCreate() {
    if (_instance) {
        Log::Error("[FakeAdsInEditor] Instance already exists");
        // Destroys the whole owner of the second instance and returns, so that _instance keeps the
        // first.
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

void FakeAdsInEditor::OnGui() {
    const Vector2 screen = Display::Size();
    // The strip lies along the bottom edge: on a screen 720 high it starts at 656.
    if (_pBannerShowing() && Gui::Button({0, screen.y - BANNER_HEIGHT, screen.x, BANNER_HEIGHT}, "BANNER AD")) {
        StartRoutine(OpenFakeAdsApp("banner", nullptr, nullptr));
        _onBannerClick();
    }
}

Routine FakeAdsInEditor::Load(EAdState* state, Callback<> onReady) {
    *state = EAdState::PREPARING;
    co_await Seconds(_adPrepareTime);
    *state = EAdState::READY;
    // Called only after READY is set, because the callback may show the ad at once and CheckLoaded
    // refuses PREPARING.
    onReady();
}

void FakeAdsInEditor::ShowInterstitial(Callback<> onShown, Callback<> /*onClick*/, Callback<> onContinue) {
    if (CheckLoaded(_interstitialState, "ShowInterstitial")) {
        ShowFullScreenAd(_interstitialState, "interstitial", onShown, onContinue, nullptr);
    }
}

void FakeAdsInEditor::ShowRewardVideo(Callback<> onShown, Callback<> /*onClick*/, Callback<> onContinue,
                                      Callback<> onComplete) {
    if (CheckLoaded(_rewardVideoState, "ShowRewardVideo")) {
        ShowFullScreenAd(_rewardVideoState, "rewardVideo", onShown, onContinue, onComplete);
    }
}

void FakeAdsInEditor::ShowBanner(Callback<> onShown, Callback<> onClick) {
    if (!CheckLoaded(_bannerState, "ShowBanner")) {
        return;
    }
    _onBannerClick = std::move(onClick);
    if (_pBannerReady()) {
        _bannerState = EAdState::SHOWING;
        // Without this report the system's controller could never hide the banner again.
        onShown();
    }
}

void FakeAdsInEditor::ShowFullScreenAd(EAdState& state, const std::string& arg, Callback<> onShown,
                                       Callback<> onContinue, Callback<> onComplete) {
    if (state != EAdState::READY) {
        return;
    }
    state = EAdState::SHOW_REQUESTED;
    // The state is captured by reference and used after this function has returned, so callers
    // must pass a field and not a local variable.
    const auto onOpened = [&state, onShown] {
        state = EAdState::SHOWING;
        onShown();
    };
    const auto onClosed = [&state, onContinue, onComplete] {
        onComplete();
        // READY has to be set before onContinue, since the controller asks for readiness on the
        // close and would otherwise fall back to NOT_READY.
        state = EAdState::READY;
        onContinue();
    };
    StartRoutine(OpenFakeAdsApp(arg, onOpened, onClosed));
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine FakeAdsInEditor::OpenFakeAdsApp(std::string arg, Callback<> onOpened, Callback<> onClosed) {
    const std::unique_ptr<Process> program = Process::Start(WINDOWS_APP_PATH, {arg});
    onOpened();
    // Checks once per frame. If no process was started, the loop is skipped and the ad closes
    // right after it opened.
    while (program && !program->HasExited()) {
        co_await NextFrame();
    }
    onClosed();
}

} // namespace BraskoEngine::Ads
