/*
 * These tests run the development back-end on simulated time and check when it answers and what it
 * keeps in the store. The fixture loads the pop-up's screen, and its helpers start a back-end and
 * collect its answers in lists that the tests compare in order. Adverts, consent and test groups
 * each have their own waiting time, which the tests bracket by looking shortly before and shortly
 * after it. Several back-ends started in one test share the store, which stands for restarting the
 * program. The last test is separate and checks the invented leaderboard of the dummy social
 * platform.
 */
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "engine/web/Reachability.h"
#include "foundation/singletons/Facades.h"
#include "services/development/BraskoKestrowDummy.h"
#include "services/development/BraskoKestrowDummyOverlay.h"
#include "services/development/ProjectDummySocialPlatform.h"
#include "support/TestKit.h"
#include "ui/ScreenKit.h"
#include "ui/text/LocalisationFacade.h"

namespace {

/// The development back-end with its pop-up, answers noted.
class DummyBackendTest : public testing::Test {
protected:
    // The language decides whether consent is asked for: with EN the form is wanted, with DE it is
    // not, so it is set before any back-end starts.
    void SetUp() override {
        ScreenFacade& screens = MakeScreenFacade();
        screens.LoadScreenTemplate(*Resources::Load<ScreenBase>("Screens/BraskoKestrowDummyOverlay"));
        LocalisationFacade::Instance().language("EN");
    }

    // Both listeners are attached before Setup, because a group can be announced during Setup
    // itself and would otherwise be missed. The fields are JSON that overrides the component's
    // settings; the default leaves them as they are.
    Ref<BraskoKestrowDummy> Start(std::string_view fields = "{}") {
        const auto dummy = MakeComponent<BraskoKestrowDummy>(fields);
        dummy->OnGDPRConsentFormReadyEvent.Subscribe([this](bool showForm) { consentForms.push_back(showForm); });
        dummy->OnAbTestGroupReceived.Subscribe([this](const std::string& group) { groups.push_back(group); });
        dummy->Setup();
        return dummy;
    }

    // Refused requests are noted too, so the list shows one entry per answer and not per video
    // watched.
    void ShowRewardAd(BraskoKestrowDummy& dummy) {
        dummy.ShowRewardAd({[this](bool rewarded) { rewards.push_back(rewarded); }});
    }

    // The result tells whether the request was taken on, not whether an advert was seen: offline
    // it is true although nothing is shown.
    bool ShowInterstitialAd(BraskoKestrowDummy& dummy) {
        return dummy.ShowInterstitialAd("fail", {[this] { ++interstitialsEnded; }});
    }

    static bool IsOverlayShowing() { return BraskoKestrowDummyOverlay::_pInstance()->_pIsShowing(); }

    std::vector<bool> consentForms;
    std::vector<std::string> groups;
    std::vector<bool> rewards;
    int interstitialsEnded = 0;
};

// A video needs about two seconds of preparation, at the start and again after each showing.
// Asking too early is answered with false and an error.
TEST_F(DummyBackendTest, AVideoPaysOnlyWhenWatchedToTheEndAndTheNextNeedsTimeToPrepare) {
    const auto dummy = Start();
    LogCapture log;
    ShowRewardAd(*dummy);
    EXPECT_EQ(rewards, std::vector{false});
    EXPECT_TRUE(log.TookError("ShowRewardAd: Reward ad not ready"));

    RunSeconds(2.1);
    ASSERT_TRUE(dummy->IsRewardAdReady());
    ShowRewardAd(*dummy);
    // A request during a showing is an error. The two requests together add just one false to the
    // list once the video is closed early.
    ShowRewardAd(*dummy);
    EXPECT_TRUE(log.TookError("Already showing reward ad"));
    RunSeconds(3);
    ASSERT_TRUE(IsOverlayShowing());
    BraskoKestrowDummyOverlay::_pInstance()->OnButtonPressed(0);
    RunSeconds(1);
    EXPECT_EQ(rewards, (std::vector{false, false}));
    EXPECT_FALSE(IsOverlayShowing());

    EXPECT_FALSE(dummy->IsRewardAdReady());
    // Three seconds at scale 0 add nothing to the preparation. The second that ran after the
    // button press and the 1.1 below make 2.1, which is enough.
    Time::SetScale(0);
    RunSeconds(3);
    Time::SetScale(1);
    EXPECT_FALSE(dummy->IsRewardAdReady()) << "paused time does not count";
    RunSeconds(1.1);
    EXPECT_TRUE(dummy->IsRewardAdReady());

    ShowRewardAd(*dummy);
    // Nobody presses the button this time, so the video runs to its end, pays, and closes the
    // pop-up by itself.
    RunSeconds(12);
    EXPECT_EQ(rewards, (std::vector{false, false, true}));
    EXPECT_FALSE(IsOverlayShowing());
}

// With a length of 4 seconds the end is not reported after 3 but is after 5. A new request is
// refused 100 seconds later and accepted after 301.
TEST_F(DummyBackendTest, InterstitialsKeepTheirIntervalAndGoOnAtOnceOffline) {
    const auto dummy = Start(R"({"_interstitialAdLengthSecs": 4})");
    EXPECT_TRUE(ShowInterstitialAd(*dummy));
    RunSeconds(3);
    EXPECT_EQ(interstitialsEnded, 0);
    RunSeconds(2);
    EXPECT_EQ(interstitialsEnded, 1);
    EXPECT_FALSE(IsOverlayShowing());

    RunSeconds(100);
    EXPECT_FALSE(ShowInterstitialAd(*dummy));
    RunSeconds(201);
    ASSERT_TRUE(ShowInterstitialAd(*dummy));
    RunSeconds(1);
    BraskoKestrowDummyOverlay::_pInstance()->OnButtonPressed(0);
    RunSeconds(1);
    EXPECT_EQ(interstitialsEnded, 2) << "skipped";

    // The interval is waited out first, so that being offline is the only thing that sets the next
    // request apart.
    RunSeconds(301);
    Reachability::SetStatus(eReachability::OFFLINE);
    LogCapture log;
    EXPECT_TRUE(ShowInterstitialAd(*dummy));
    // No time has run since the request, so the end was reported from within the call. A caller
    // waiting for it can go on at once.
    EXPECT_EQ(interstitialsEnded, 3);
    EXPECT_TRUE(log.Has("Interstitial ad not ready"));
    EXPECT_FALSE(IsOverlayShowing());
    EXPECT_TRUE(ShowInterstitialAd(*dummy)) << "no interval follows what was not shown";
}

TEST_F(DummyBackendTest, ConsentIsAskedForOnceAndRemembered) {
    const auto first = Start();
    RunSeconds(0.9);
    EXPECT_TRUE(consentForms.empty());
    RunSeconds(0.2);
    EXPECT_EQ(consentForms, std::vector{true});
    EXPECT_EQ(first->GetPrivacyConsent(), std::nullopt);
    first->SetPrivacyConsent(false);
    // Refusal is stored as 0, and the fallback of -1 tells it apart from no answer at all.
    EXPECT_EQ(Store::GetInt("BKDY_Consent", -1), 0);

    // A second back-end finds the stored refusal, so its event says that no form is needed, and
    // the choice reads false instead of empty.
    const auto second = Start();
    RunSeconds(1.1);
    EXPECT_EQ(consentForms, (std::vector{true, false}));
    EXPECT_EQ(second->GetPrivacyConsent(), false);
    second->ClearPrivacyData();
    EXPECT_FALSE(Store::HasKey("BKDY_Consent"));

    LocalisationFacade::Instance().language("DE");
    // The stored answer was cleared above, so the false that follows can only come from the
    // language.
    Start();
    RunSeconds(1.1);
    EXPECT_EQ(consentForms, (std::vector{true, false, false})) << "nobody asks outside the consent countries";
}

TEST_F(DummyBackendTest, AnAbGroupIsDrawnOnceAndKeptUnlessADebugGroupIsSet) {
    Start();
    EXPECT_EQ(groups, std::vector<std::string>{""}) << "without the test, no group";

    groups.clear();
    Start(R"({"_abTestEnabled": true})");
    // The draw takes about eight seconds: nothing after 7.9, a group after 8.1.
    RunSeconds(7.9);
    EXPECT_TRUE(groups.empty());
    RunSeconds(0.2);
    ASSERT_EQ(groups.size(), 1u);
    const std::string drawn = groups[0];
    EXPECT_TRUE(drawn == BraskoKestrowDummy::AB_TEST_GROUP_A || drawn == BraskoKestrowDummy::AB_TEST_GROUP_B);
    EXPECT_EQ(Store::GetString("BKDY_AbTestGroup"), drawn);

    // A stored group is announced during Setup, with no time run. The debug group takes precedence
    // over the stored one, and without it the drawn group returns on the next start.
    Start(R"({"_abTestEnabled": true})");
    Start(R"({"_abTestEnabled": true, "_abTestDebugGroup": "B"})");
    EXPECT_EQ(groups, (std::vector<std::string>{drawn, drawn, BraskoKestrowDummy::AB_TEST_GROUP_B}));

    const auto dummy = Start(R"({"_abTestEnabled": true})");
    dummy->SetAbTestGroup("");
    EXPECT_FALSE(Store::HasKey("BKDY_AbTestGroup"));
    EXPECT_EQ(groups.size(), 4u) << "forgetting announces nothing";
}

// Scores fall by 1000 per row and pass through the player's own score, never below zero. With the
// player in row 3, row 0 shows 5500, row 3 shows 2500 and row 6 would be -500 and shows 0.
TEST(DummySocialPlatformTest, TheMadeUpLeaderboardStepsAThousandPerRowAroundThePlayer) {
    const auto platform = MakeComponent<ProjectDummySocialPlatform>(R"({"_userName": "Vesna"})");
    platform->_pUserScore(2500);
    // The check is repeated because the player's row and the other names may differ from one text
    // to the next, so both are read from the lines.
    for (int draw = 0; draw < 5; ++draw) {
        const std::vector<std::string> lines = Strings::Split(platform->GetLeaderboardText(), '\n');
        ASSERT_EQ(lines.size(), 12u) << "a heading, ten rows and the end of the last";
        EXPECT_EQ(lines[0], "Leaderboard:");
        const auto player =
            std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Vesna: "); });
        ASSERT_NE(player, lines.end());
        // One is taken off for the heading, which makes rows count from 0.
        const int playerRow = static_cast<int>(player - lines.begin()) - 1;
        for (int row = 0; row < ProjectDummySocialPlatform::LEADERBOARD_SIZE; ++row) {
            const std::string& line = lines.at(row + 1);
            const std::string score = std::to_string(std::max(0, 2500 + (playerRow - row) * 1000));
            EXPECT_TRUE(line.ends_with(": " + score)) << line;
            const std::string name = line.substr(0, line.find(": "));
            EXPECT_TRUE(row == playerRow || (!name.empty() && name.size() <= 4 &&
                                             name.find_first_not_of("0123456789ABCDEF") == std::string::npos))
                << name;
        }
    }
}

} // namespace
