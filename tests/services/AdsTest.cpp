#include "engine/device/ModalOverlay.h"
#include "engine/storage/Store.h"
#include "engine/web/Reachability.h"
#include "services/ServicesTestKit.h"
#include "services/ads/AdFacade.h"
#include "services/ads/BraskoKestrowAdSystem.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "services/ads/systems/AdControllers.h"
#include "services/ads/systems/AdSystem_FakeInEditor.h"
#include "services/ads/systems/FakeAdsInEditor.h"
#include "shell/sound/SoundFacade.h"

using namespace BraskoEngine::Ads;

namespace {

using Result = RewardVideoAdButtonHelper::EShowAdResult;
using Results = std::vector<Result>;

// Starts the publisher before the button, and gathers what the button reports in results. Repeated
// or missing answers show up there as a wrong list.
class AdsTest : public testing::Test {
protected:
    void SetUp() override {
        StartPublisher();
        button = MakeComponent<RewardVideoAdButtonHelper>(R"({"_rvAdButtonId": "TEST"})");
        button->Initialize();
        button->OnButtonShown();
    }

    bool Press() {
        return button->OnButtonPressed([this](Result result) { results.push_back(result); });
    }

    // The facade returns true even when pacing skips the ad, so the tests tell the two apart by
    // the continuation count and the overlay.
    bool ShowInterstitial() {
        BraskoKestrowAdSystem::_pNextInterstitialAdLocation("fail");
        return AdFacade::_pInstance()->ShowInterstitial({}, {}, [this] { ++continuations; });
    }

    Ref<RewardVideoAdButtonHelper> button;
    Results results;
    int continuations = 0;
};

} // namespace

TEST_F(AdsTest, AWatchedVideoPaysOnceWhateverFollows) {
    const JavaCalls breadcrumbs("addBreadCrumb");
    EXPECT_TRUE(Press());
    // The second press is answered with BUSY at once and leaves the first request running.
    EXPECT_FALSE(Press());
    RunSeconds(4.8);
    EXPECT_EQ(results, Results{Result::BUSY});
    // The video ends between 4.8 and 5.3 seconds and pays. The close message sent afterwards
    // promises a reward again and must not pay twice.
    RunSeconds(0.5);
    PublisherStandIn::Send("OnRewardedAdsClosed", R"({"shouldReward":true})");
    RunFrames(2);

    EXPECT_EQ(results, (Results{Result::BUSY, Result::REWARDED}));
    EXPECT_EQ(Store::GetInt("RVABC_TEST"), 1);
    EXPECT_EQ(breadcrumbs.Texts(),
              (std::vector<std::string>{"ShowRewardAd", "ShowOverlay: REWARD_VIDEO", "HideOverlay: REWARD_VIDEO"}));
}

TEST_F(AdsTest, AVideoClosedEarlyNeverPays) {
    Press();
    RunSeconds(1);
    PressEscape();
    // The request was settled by Escape, so a reward promised afterwards comes too late. The six
    // seconds that follow outlast the whole video, in case its end still pays.
    PublisherStandIn::Send("OnRewardedAdsClosed", R"({"shouldReward":true})");
    RunSeconds(6);
    EXPECT_EQ(results, Results{Result::NOT_REWARDED});
}

TEST_F(AdsTest, AnUnreadableCloseStillEndsTheRequest) {
    LogCapture log;
    // The texts include JSON cut short, a value that is not an object, a missing field, a field of
    // the wrong type and a byte that cannot occur in UTF-8. None of them may leave the request
    // open, or the next press in the loop would fail.
    for (const char* text : {"", "{", "[]", "{}", R"({"shouldReward":"yes"})", "\xff"}) {
        results.clear();
        ASSERT_TRUE(Press()) << text;
        PublisherStandIn::Send("OnRewardedAdsClosed", text);
        RunSeconds(6);
        EXPECT_EQ(results, Results{Result::NOT_REWARDED}) << text;
        EXPECT_FALSE(AdFacade::_pInstance()->_pIsShowingFullScreenAd());
        EXPECT_TRUE(log.TookError("cannot read"));
    }
}

TEST_F(AdsTest, PressesWithoutAVideoAnswerAtOnce) {
    // No frames are run in this test, so the three answers must come from within the presses.
    PublisherStandIn::GetOptions().refusesToShow = true;
    Press();
    Reachability::SetStatus(eReachability::OFFLINE);
    Press();
    // The device is still offline, yet the button set up this way pays its first press without a
    // video.
    button->Setup("FIRST", true, "");
    button->SetPressedCount(0);
    Press();
    EXPECT_EQ(results, (Results{Result::NOT_REWARDED, Result::NOT_READY, Result::REWARDED}));
}

TEST_F(AdsTest, PressesAreIgnoredUntilTheNextVideoHasLoaded) {
    Press();
    // The current video is already playing and still pays. What is missing afterwards is the next
    // one.
    PublisherStandIn::GetOptions().isRewardVideoLoaded = false;
    RunSeconds(6);
    Press();
    EXPECT_EQ(results, (Results{Result::REWARDED, Result::IGNORED}));
    PublisherStandIn::GetOptions().isRewardVideoLoaded = true;
    EXPECT_TRUE(Press());
}

TEST_F(AdsTest, InterstitialsArePacedAndEachContinuesOnce) {
    LogCapture log;
    // It is too early for an ad, so the game continues at once and no overlay appears.
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(ModalOverlay::IsShowing());

    // Enough time has passed for a real ad. The continuation now waits, and a second request is
    // refused while the ad is up.
    RunSeconds(301);
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_TRUE(log.TookError("while showing another full-screen ad"));
    RunFrames(3);
    EXPECT_EQ(continuations, 1);
    PressEscape();
    // Escape has closed the ad already, so this message must not run the continuation again.
    PublisherStandIn::Send("OnInterstitialClosed");
    RunFrames(2);
    EXPECT_EQ(continuations, 2);

    // The pause between ads starts anew after the one just shown, so this request continues at
    // once.
    ShowInterstitial();
    EXPECT_FALSE(ModalOverlay::IsShowing());
    EXPECT_EQ(continuations, 3);
}

TEST_F(AdsTest, AnAdSilencesTheMusicWithoutSavingThat) {
    const Ref<SoundFacade> sound = SoundFacade::_pInstance();
    sound->Initialise();
    Press();
    RunFrames(3);
    EXPECT_TRUE(sound->_pMusicMuted());
    // The music is muted while the saved setting stays at 0, so quitting during an ad would not
    // leave it muted next time.
    EXPECT_EQ(Store::GetInt("SoundFacadeSave-Music"), 0);
    PressEscape();
    EXPECT_FALSE(sound->_pMusicMuted());

    // This mute is set outside an ad, and the end of the video must not lift it.
    sound->_pMusicMuted(true);
    Press();
    RunSeconds(6);
    EXPECT_TRUE(sound->_pMusicMuted());
}

TEST(AdControllerTest, ARetriedRequestHearsOfAnErrorOnce) {
    InterstitialAdController controller;
    // The stubs do nothing, so the state changes only through the calls made here.
    controller._pPrepareAd = [] {};
    controller._pShowAd = [] {};
    int errors = 0;
    controller.ShowAd({}, {}, [&] { ++errors; });
    EXPECT_EQ(controller._pState(), EAdState::PREPARING);
    // The waiting request is tried again once the ad is ready. If the retry registered the error
    // callback a second time, one error would be counted twice.
    controller.OnAdReady();
    EXPECT_EQ(controller._pState(), EAdState::SHOW_REQUESTED);
    controller.OnAdError();
    EXPECT_EQ(errors, 1);
}

TEST(AdControllerTest, ALateCompletionCountsUntilTheNextShow) {
    RewardVideoAdController controller;
    int completions = 0;
    const auto showAndClose = [&] {
        // The subscription holds for the next show only, so it is made anew before each one.
        controller._pOnNextCompleted.Subscribe([&] { ++completions; });
        controller.ShowAd({}, {}, {});
        controller.OnAdClosed();
    };
    showAndClose();
    controller.OnAdCompleted();
    EXPECT_EQ(completions, 1);

    showAndClose();
    // This show drops the completion still awaited from the one before, so the count stays at 1.
    controller.ShowAd({}, {}, {});
    controller.OnAdCompleted();
    EXPECT_EQ(completions, 1);
}

TEST(AdControllerTest, AFailedLoadAnswersEveryWaitingRequestAndForgetsThem) {
    InterstitialAdController controller;
    controller._pPrepareAd = [] {};
    // With no ad ready, both requests have to wait and share the outcome of one load.
    controller._pAdReady = [] { return false; };
    int shows = 0;
    controller._pShowAd = [&] { ++shows; };
    std::array<int, 2> errors{};
    controller.ShowAd({}, {}, [&] { ++errors[0]; });
    controller.ShowAd({}, {}, [&] { ++errors[1]; });
    controller.OnAdError();
    EXPECT_EQ(errors, (std::array{1, 1}));
    EXPECT_EQ(controller._pState(), EAdState::NOT_READY);
    // An ad that loads after the failure is kept as READY. Showing it now would surprise callers
    // who have already been told of an error.
    controller.OnAdReady();
    EXPECT_EQ(controller._pState(), EAdState::READY);
    EXPECT_EQ(shows, 0) << "nobody waits any longer";
}

TEST(AdControllerTest, ABannerHiddenBeforeItIsShownGoesAsSoonAsItAppears) {
    BannerAdController banner;
    banner._pPrepareAd = [] {};
    banner._pShowAd = [] {};
    banner._pAdReady = [] { return true; };
    int hides = 0;
    banner._pHideBanner = [&] { ++hides; };
    std::string calls;
    banner.ShowAd([&] { calls += "shown "; }, {}, {});
    banner.HideBanner();
    EXPECT_EQ(banner._pState(), EAdState::PREPARING) << "there is nothing to hide yet";
    banner.OnAdReady();
    EXPECT_EQ(banner._pState(), EAdState::SHOW_REQUESTED);
    // The ad has been asked for but is not on the screen, so hiding is put off until OnAdShown.
    banner.HideBanner();
    EXPECT_EQ(hides, 0);
    banner.OnAdShown();
    EXPECT_EQ(calls, "shown ");
    // The caller hears that the banner was shown, and it is then hidden once, although HideBanner
    // was called twice. The state returns to READY, so it can be shown again.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(banner._pState(), EAdState::READY);
}

TEST(FakeAdsTest, AVideoEndsEvenWithoutTheProgram) {
    MakeComponent<FakeAdsInEditor>();
    std::string calls;
    MakeComponent<AdSystem_FakeInEditor>()->ShowRewardVideo(
        [&] { calls += "shown "; }, {}, [&] { calls += "continue"; }, [&] { calls += "complete "; });
    RunSeconds(2);
    // The completion comes before the continuation, so a caller knows of the reward when it
    // carries on.
    EXPECT_EQ(calls, "shown complete continue");
}
