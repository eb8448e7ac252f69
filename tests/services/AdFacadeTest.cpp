/*
 * Checks how the ad facade starts its systems, picks one for each ad type and guards the screen
 * while a full-screen ad is up. Scripted systems stand below the facade as child objects. A test
 * asks the facade for an ad, the chosen system stores the callbacks, and Close later plays them
 * back, so the test decides when and how an ad ends. The fixture begins the start-up but leaves
 * one system waiting, and tests that need it finished must answer for that system first.
 */
#include "services/ads/AdFacade.h"
#include "support/TestKit.h"

using namespace BraskoEngine::Ads;

namespace {

/// An ad system whose answers a test gives, and which keeps the callbacks of the last request.
class ScriptedAds : public Component, public IAdSystem {
    ENGINE_TYPE(ScriptedAds, Component)

public:
    bool _pWantActive() const override { return wantActive; }

    // A quick system answers inside this call. A slow one keeps the callback in onInitialised
    // until a test takes and calls it, which holds the facade in its initialising state.
    bool Initialise(Callback<> onComplete) override {
        if (isSlow) {
            onInitialised = std::move(onComplete);
        } else {
            onComplete();
        }
        return true;
    }

    // No scripted system serves banners, so the facade has nobody to turn to for that type.
    bool SupportsAdType(EAdType adType) const override {
        return adType == EAdType::INTERSTITIAL || (adType == EAdType::REWARD_VIDEO && servesRewardVideos);
    }

    EAdState GetAdState(EAdType /*adType*/) const override { return EAdState::READY; }
    std::optional<std::string> GetAdNetwork(EAdType /*adType*/) const override { return network; }

    bool PrepareInterstitial() override { return true; }
    bool PrepareBanner() override { return false; }
    bool PrepareRewardVideo() override {
        ++rewardVideosPrepared;
        return true;
    }

    bool ShowInterstitial(Callback<> onShown, Callback<> /*onClick*/, Callback<> onContinue) override {
        // An interstitial has no completion to pass on, so Close must be told that it was not
        // rewarded.
        return Take(std::move(onShown), std::move(onContinue), {});
    }

    bool ShowBanner(Callback<> /*onShown*/, Callback<> /*onClick*/) override { return false; }
    bool HideBanner() override { return false; }

    bool ShowRewardVideo(Callback<> onShown, Callback<> /*onClick*/, Callback<> onContinue,
                         Callback<> onComplete) override {
        return Take(std::move(onShown), std::move(onContinue), std::move(onComplete));
    }

    /// Ends the request that was taken, as a network would.
    void Close(bool wasShown, bool isRewarded) {
        // The order matters to the tests: shown first, then the reward, and the continuation last.
        if (wasShown) {
            shown.Take()();
        }
        if (isRewarded) {
            completed.Take()();
        }
        continued.Take()();
    }

    bool wantActive = true;
    bool isSlow = false;
    bool servesRewardVideos = false;
    bool isAccepting = true;
    std::string network;
    Callback<> onInitialised;
    int rewardVideosPrepared = 0;
    bool wasGivenCompletion = false;

private:
    bool Take(Callback<> onShown, Callback<> onContinue, Callback<> onComplete) {
        // A refused request stores nothing, so none of its callbacks can run later.
        if (!isAccepting) {
            return false;
        }
        // This has to be read before onComplete is moved from below.
        wasGivenCompletion = static_cast<bool>(onComplete);
        shown = std::move(onShown);
        continued = std::move(onContinue);
        completed = std::move(onComplete);
        return true;
    }

    Callback<> shown;
    Callback<> continued;
    Callback<> completed;
};

ENGINE_DESCRIBE(ScriptedAds, type) {
    // Described fields can be set from the fixture's JSON. isAccepting is not among them, so a
    // test sets it on the component.
    type.Field("wantActive", &ScriptedAds::wantActive)
        .Field("isSlow", &ScriptedAds::isSlow)
        .Field("servesRewardVideos", &ScriptedAds::servesRewardVideos)
        .Field("network", &ScriptedAds::network);
}

/// A facade over a sleeping system, a slow one that serves interstitials, and a quick one that serves both.
class AdFacadeTest : public testing::Test {
protected:
    void SetUp() override {
        // The order of the children counts, because a type goes to the first system that serves
        // it. Slow and Quick both serve interstitials, so Slow gets those, while reward videos
        // pass it by and reach Quick. A video must run for 30 seconds to earn its reward.
        const auto root = MakeObject(R"({"components": {"AdFacade": {"_prepareRewardVideoOnInit": true,
                "_useRewardVideoTimer": true, "_rewardVideoTimeMinSeconds": 30}},
            "children": [
                {"name": "Sleeper", "components": {"ScriptedAds": {"wantActive": false, "network": "sleeper"}}},
                {"name": "Slow", "components": {"ScriptedAds": {"isSlow": true, "network": "slow"}}},
                {"name": "Quick", "components": {"ScriptedAds": {"servesRewardVideos": true, "network": "quick"}}}]})");
        sleeper = root->Find("Sleeper");
        slow = root->Find("Slow")->GetComponent<ScriptedAds>();
        quick = root->Find("Quick")->GetComponent<ScriptedAds>();
        ads = AdFacade::_pInstance();
        // Quick has answered by the time this returns, and Slow has not.
        ads->OnStartInitialising();
    }

    /// Notes the calls of one request by name.
    Callback<> Note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    Ref<SceneObject> sleeper;
    Ref<ScriptedAds> slow;
    Ref<ScriptedAds> quick;
    Ref<AdFacade> ads;
    std::vector<std::string> calls;
};

TEST_F(AdFacadeTest, StartUpWaitsForEverySystemAndEachTypeGoesToTheFirstThatServesIt) {
    EXPECT_EQ(ads->OnUpdateInitialising(), InitialisationState::INITIALISING);
    EXPECT_FALSE(sleeper->IsActiveSelf());
    // Quick is ready by now, but its video is not prepared until Slow has answered too.
    EXPECT_EQ(quick->rewardVideosPrepared, 0);
    slow->onInitialised.Take()();
    EXPECT_EQ(ads->OnUpdateInitialising(), InitialisationState::FINISHED);
    EXPECT_EQ(quick->rewardVideosPrepared, 1);

    EXPECT_EQ(ads->_pInterstitialNetwork(), "slow");
    EXPECT_EQ(ads->_pRewardVideoNetwork(), "quick");
    EXPECT_EQ(ads->_pInterstitialNetwork(), "slow") << "after the cache has moved to another type";
    // A type that nobody serves has no network at all, as opposed to one with an empty name.
    EXPECT_EQ(ads->_pBannerNetwork(), std::nullopt);
    EXPECT_FALSE(ads->_pBannerReady());

    LogCapture log;
    ads->PrepareBanner();
    EXPECT_TRUE(log.TookError("[AdFacade] Ad type 'BANNER' is not supported"));
}

TEST_F(AdFacadeTest, AFullScreenAdHasTheScreenUntilItsOwnContinuationHasRun) {
    slow->onInitialised.Take()();
    AdFacade::_OnAdTypeShown.Subscribe([&](EAdType type) { calls.push_back("shown " + EnumName(type)); });
    AdFacade::_OnAdTypeEnded.Subscribe([&](EAdType type) { calls.push_back("ended " + EnumName(type)); });
    LogCapture log;
    const auto onContinue = [this] {
        calls.emplace_back("continue");
        // The screen is still taken while the continuation runs, so an ad requested from inside it
        // is refused. That refusal and the one for "second" are the two errors counted below.
        EXPECT_TRUE(ads->_pIsShowingFullScreenAd());
        EXPECT_FALSE(ads->ShowRewardVideo({}, {}, {}, {}));
    };
    ASSERT_TRUE(ads->ShowInterstitial(Note("onShown"), {}, {this, onContinue}));
    EXPECT_FALSE(ads->ShowInterstitial({}, {}, Note("second")));
    slow->Close(true, false);
    // The request's own onShown comes before the shared event, and the ended event waits for the
    // continuation.
    EXPECT_EQ(calls, (std::vector<std::string>{"onShown", "shown INTERSTITIAL", "continue", "ended INTERSTITIAL"}));
    EXPECT_EQ(log.TookErrors("while showing another full-screen ad"), 2);
    EXPECT_FALSE(ads->_pIsShowingFullScreenAd());

    calls.clear();
    ASSERT_TRUE(ads->ShowInterstitial({}, {}, Note("continue")));
    slow->Close(false, false);
    EXPECT_EQ(calls, std::vector<std::string>{"continue"}) << "what was never shown never ends";

    // A refusal by the system returns false and logs an error without calling the continuation, so
    // the caller has to carry on by itself. The facade must also let go of the screen, or no later
    // ad could be shown.
    slow->isAccepting = false;
    EXPECT_FALSE(ads->ShowInterstitial({}, {}, Note("refused")));
    EXPECT_TRUE(log.TookError("[AdFacade] There was a problem showing ad of type 'INTERSTITIAL'"));
    EXPECT_FALSE(ads->_pIsShowingFullScreenAd());
    EXPECT_EQ(calls, std::vector<std::string>{"continue"});
}

TEST_F(AdFacadeTest, WithTheWatchTimerOnlyRealTimeEarnsTheReward) {
    // Slow is never answered in this test, and Quick serves the videos all the same.
    const auto watch = [this](double seconds, bool isRewardedByNetwork) {
        calls.clear();
        EXPECT_TRUE(ads->ShowRewardVideo({}, {}, Note("continue"), Note("complete")));
        RunSeconds(seconds);
        quick->Close(true, isRewardedByNetwork);
        return calls;
    };
    // The network grants the reward, but 29.5 seconds fall short of 30, so only the continuation
    // is called.
    EXPECT_EQ(watch(29.5, true), std::vector<std::string>{"continue"});
    EXPECT_FALSE(quick->wasGivenCompletion) << "the network's word does not count";
    // With the game's time standing still, 30 seconds still earn the reward, although the network
    // denies it. The completion comes before the continuation.
    Time::SetScale(0);
    EXPECT_EQ(watch(30, false), (std::vector<std::string>{"complete", "continue"})) << "paused or not";
}

} // namespace
