#include "desktop/stand_ins/publisher/StandInCard.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/ModalOverlay.h"
#include "engine/scene/SceneTree.h"
#include "engine/web/Reachability.h"
#include "meta/MetaTestKit.h"
#include "services/ServicesTestKit.h"
#include "services/ab_test/ProjectAbTestFacade.h"
#include "services/development/BraskoKestrowDummy.h"
#include "services/development/BraskoKestrowDummyOverlay.h"
#include "services/game_services/OrvikSocialService.h"
#include "services/game_services/ProjectGameServicesFacade.h"
#include "services/sdk/SocialNotConnectedCanvas.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

using EGroupId = ProjectAbTestFacade::EGroupId;
using ETestId = ProjectAbTestFacade::ETestId;

constexpr auto FINISHED = InitialisationState::FINISHED;

// Starts the group facade on its own. Callers start the publisher afterwards, so the facade is
// already waiting when the publisher becomes ready.
Ref<ProjectAbTestFacade> StartAbTest() {
    const auto abTest = MakeComponent<ProjectAbTestFacade>(R"({"_testData": "ProjectAbTestData"})");
    abTest->OnStartInitialising();
    return abTest;
}

class FaultyDecisionTest : public testing::TestWithParam<const char*> {};

} // namespace

// The answer "easy" is turned into EASY_GLD and stored under the same text. One event must be
// logged in all, telling that the user is not excluded.
TEST(AbTestTest, AFirstStartFetchesTheGroup) {
    const JavaCalls events("logEvent");
    const Ref<ProjectAbTestFacade> abTest = StartAbTest();
    StartPublisher();
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
    EXPECT_TRUE(ProjectAbTestFacade::IsCurrentGroup(ETestId::SL_GLD_TEST, EGroupId::EASY_GLD));
    EXPECT_EQ(Store::GetString("abtest_group"), "easy");
    EXPECT_EQ(events.Texts(2), std::vector<std::string>{R"({"excludeUser":false})"});
}

// Here the publisher starts first, the reverse of StartAbTest. The stored group must win without a
// request to the server, and the unreadable message may cost no more than a logged error.
TEST(AbTestTest, AStoredGroupSurvivesALateJobAndAGarbledMessage) {
    LogCapture log;
    const JavaCalls requests("requestEngagement");
    Store::SetString("abtest_group", "hard");
    const auto abTest = MakeComponent<ProjectAbTestFacade>(R"({"_testData": "ProjectAbTestData"})");
    StartPublisher();
    abTest->OnStartInitialising();
    PublisherStandIn::Send("OnDeltaDNAReady", "?");
    RunFrames(2);
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
    EXPECT_TRUE(abTest->IsCurrentGroupId(EGroupId::HARD_GLD));
    EXPECT_TRUE(requests.All().empty());
    EXPECT_TRUE(log.TookError("cannot read"));
}

TEST(AbTestTest, UnreadableReadinessOnAFirstStartMeansTheDefaultGroup) {
    LogCapture log;
    const Ref<ProjectAbTestFacade> abTest = StartAbTest();
    // Sent before the publisher starts, so the unreadable message is the first word on readiness
    // that the facade gets.
    PublisherStandIn::Send("OnDeltaDNAReady", "");
    StartPublisher();
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
    EXPECT_EQ(Store::GetString("abtest_group"), "default");
    EXPECT_TRUE(log.TookError("cannot read"));
}

TEST(AbTestTest, SilenceEndsInTheDefaultGroup) {
    // Set before the publisher starts, so that no decision is answered on its own. The tests for
    // faulty answers do the same in order to send theirs by hand.
    PublisherStandIn::GetOptions().answersDecisionPoints = false;
    LogCapture log;
    const Ref<ProjectAbTestFacade> abTest = StartAbTest();
    StartPublisher();
    EXPECT_NE(abTest->OnUpdateInitialising(), FINISHED);
    // Start-up is held back while the answer is awaited, but for no longer than about five
    // seconds; then the default group is taken and an error logged.
    RunSeconds(5.2);
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
    EXPECT_TRUE(log.TookError("Error parsing response"));
}

// Start-up finishes after two frames without waiting for the time limit, since a faulty answer
// settles the matter at once.
TEST_P(FaultyDecisionTest, EndsInTheDefaultGroup) {
    PublisherStandIn::GetOptions().answersDecisionPoints = false;
    LogCapture log;
    const Ref<ProjectAbTestFacade> abTest = StartAbTest();
    StartPublisher();
    PublisherStandIn::Send("OnDecisionPointResponse", GetParam());
    RunFrames(2);
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
    EXPECT_EQ(Store::GetString("abtest_group"), "default");
    // Either the message cannot be read or it holds no usable group. The sum of 1 ensures that a
    // single fault is not reported under both headings.
    EXPECT_EQ(log.TookErrors("cannot read") + log.TookErrors("Error parsing response"), 1);
}

// The cases cover text that is no JSON at all as well as well-formed answers whose gldVersion is
// unusable, such as a number where a text belongs.
INSTANTIATE_TEST_SUITE_P(AbTest, FaultyDecisionTest,
                         testing::Values("", "not JSON", R"({"parameters":{"parameters":{"gldVersion":""}}})",
                                         R"({"parameters":{"parameters":{"gldVersion":7}}})"));

TEST(PublisherTest, ConsentIsKeptUntilItIsForgotten) {
    const Ref<BraskoKestrowFacade> publisher = StartPublisher();
    EXPECT_TRUE(publisher->GetPrivacyConsent());
    publisher->SetPrivacyConsent(false);
    EXPECT_FALSE(publisher->GetPrivacyConsent());
    // The settings remain on offer after a refusal, so the player can still change the choice.
    // Once the choice is forgotten they are not.
    EXPECT_TRUE(publisher->_pShouldShowPrivacySettings());
    publisher->ClearPrivacyData();
    EXPECT_FALSE(publisher->_pShouldShowPrivacySettings());
}

// Two sign-ins are requested before any frame runs, and each must get its own answer. Offline the
// answer is no, together with a canvas saying so, while signing out still calls back.
TEST(PublisherTest, EachSignInGetsOneResultAlsoOffline) {
    const Ref<BraskoKestrowFacade> publisher = StartPublisher();
    std::string results;
    const auto note = [&](bool isSignedIn) { results += isSignedIn ? "yes " : "no "; };
    publisher->LoginToGPGS(note);
    publisher->LoginToGPGS(note);
    RunFrames(2);
    Reachability::SetStatus(eReachability::OFFLINE);
    publisher->LoginToGPGS(note);
    publisher->LogoutFromGPGS([&] { results += "out"; });
    RunFrames(2);
    EXPECT_EQ(results, "yes yes no out");
    EXPECT_TRUE(SceneTree::FindComponent<Kestrow::QexPlugins::SocialNotConnectedCanvas>());
}

// A finished mission stays claimable until the player signs in. Signing in reports it to the
// service, and that report is what makes it claimed.
TEST(PublisherTest, AnAchievementIsClaimedByReachingTheService) {
    StartMetaGame();
    StartPublisher();
    const auto services = MakeComponent<ProjectGameServicesFacade>(R"({"_data": "ProjectGameServicesData"})");
    services->OnStartInitialising();
    const Ref<MetaMission> mission = MetaMissionManager::_pAchievementMissions().front();
    mission->AddToCount(static_cast<float>(mission->_pCountTarget()));
    mission->SetState(MetaMission::eState::CLAIMABLE);
    EXPECT_TRUE(mission->_pIsClaimable());

    // Recording starts only now, so the single expected report has to come from signing in.
    const JavaCalls reports("reportProgress");
    services->LogInGPGS();
    RunFrames(2);
    EXPECT_TRUE(mission->_pIsClaimed());
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"ostra-achieve-bal1"});
}

// The loop goes through the enum in order, so the first recorded id belongs to Promotion1 and the
// last to the final achievement. Twenty reports with twenty different ids rule out a missing or
// repeated entry in the table.
TEST(PublisherTest, TheDeviceServiceNamesEveryAchievementAndTheLeaderboardByTheProjectsIds) {
    StartPublisher();
    const JavaCalls reports("reportProgress");
    const JavaCalls scores("setPlayerScore");
    const JavaCalls boards("showLeaderboard");
    OrvikSocialService& service = OrvikSocialService::Instance();
    for (const Achievements achievement : EnumValues<Achievements>()) {
        service.ReportProgress(achievement, 50);
    }
    service.SetPlayerScore(12500);
    service.ShowLeaderboard();

    const std::vector<std::string> ids = reports.Texts();
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << "each achievement has an id of its own";
    for (const std::string& id : ids) {
        // The common beginning has 14 characters and each achievement adds 4, which makes 18.
        EXPECT_EQ(id.size(), 18u) << id;
        EXPECT_TRUE(id.starts_with("ostra-achieve-")) << id;
    }
    EXPECT_EQ(ids.front(), service.GetAchievementId(Achievements::Promotion1));
    EXPECT_EQ(ids.back(), "ostra-achieve-bod3");
    // The leaderboard's id is the second argument when a score is set, but the first when the
    // board is shown.
    EXPECT_EQ(scores.Texts(1), std::vector<std::string>{"ostra-leaders-exp1"});
    EXPECT_EQ(boards.Texts(), std::vector<std::string>{"ostra-leaders-exp1"});
}

TEST(PublisherTest, TheStandInsViewsShowWhatWasReportedAndClose) {
    const Ref<BraskoKestrowFacade> publisher = StartPublisher();
    // The card is looked up anew on each call, so the result belongs to the view open at that
    // moment. Each view is closed before the next one opens, so that the search cannot find an
    // older card.
    const auto onCard = [](std::string_view path) {
        return SceneTree::FindComponent<StandInCard>()->Owner().Find(path);
    };
    publisher->SetPlayerScore(12500);
    publisher->ReportAchievementProgress(Achievements::Gadgets2, 100);

    publisher->ShowLeaderboard();
    RunFrames(2);
    EXPECT_EQ(onCard("**/Score")->GetComponent<Label>()->Text(), "12,500");
    PressEscape();

    publisher->ShowAchievements();
    RunFrames(2);
    // Reporting the second step at 100 must mark that step alone and leave the first one unearned.
    EXPECT_TRUE(onCard("**/ostra-achieve-gad2/Earned")->IsActiveSelf());
    EXPECT_FALSE(onCard("**/ostra-achieve-gad1/Earned")->IsActiveSelf());
    PressEscape();

    int continuations = 0;
    // The caller's continuation must run once, after the view has been closed with its button, and
    // no overlay may stay behind to block the game.
    publisher->ShowMoreApps([&] { ++continuations; });
    RunFrames(2);
    onCard("Box/Close")->GetComponent<Button>()->Click();
    RunFrames(3);
    EXPECT_FALSE(ModalOverlay::IsShowing());
    EXPECT_EQ(continuations, 1);
}

TEST(PublisherTest, TheStandInKeepsItsAccountWholeInItsOwnFile) {
    const Ref<BraskoKestrowFacade> publisher = StartPublisher();
    publisher->SetPlayerScore(12500);
    const std::filesystem::path file = Folders::Persistent() / "publisher.json";
    // Read with no frame run since the score was set, so the file has to be written within that
    // call.
    std::ifstream stream(file);
    ASSERT_TRUE(stream) << file;
    EXPECT_EQ(nlohmann::json::parse(stream).at("score"), 12500);
    // A file whose name continues after "publisher.json." would be an unfinished draft of the
    // account, so none may remain beside the real one.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Persistent())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("publisher.json."))
            << "a draft is left: " << entry.path();
    }
}

TEST(DevelopmentBackendTest, TheWrappersSubstitutesLetStartUpFinish) {
    // The platform has to be changed before anything starts. With the substitutes the group is
    // settled without running a single frame.
    Device::SetPlatform(ePlatform::OTHER);
    const Ref<ProjectAbTestFacade> abTest = StartAbTest();
    StartPublisher();
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
}

// Consent is stored beforehand so that no form has to be answered during start-up. The back-end is
// put in after the publisher is made but before it starts initialising.
TEST(DevelopmentBackendTest, TheDummyDrawsAGroupAndLetsStartUpFinish) {
    Store::SetInt("BKDY_Consent", 0);
    const Ref<ProjectAbTestFacade> abTest = StartAbTest();
    const Ref<BraskoKestrowFacade> publisher = MakePublisher();
    BraskoKestrowFacade::SetBackend(MakeComponent<BraskoKestrowDummy>(R"({"_abTestEnabled": true})"));
    publisher->OnStartInitialising();
    // Drawing a group takes about eight seconds, so this wait goes just beyond it.
    RunSeconds(8.2);
    EXPECT_EQ(publisher->OnUpdateInitialising(), FINISHED);
    EXPECT_EQ(abTest->OnUpdateInitialising(), FINISHED);
    EXPECT_FALSE(abTest->IsCurrentGroupId(EGroupId::NULL_));
}

// The remaining time is rounded up: 9.2 seconds still show "10" and 0.1 shows "1", so "0" appears
// only when the time is really over.
TEST(DevelopmentBackendTest, TheCountdownCountsEachBegunSecond) {
    const auto overlay = Instantiate(*Resources::Load<BraskoKestrowDummyOverlay>("Screens/BraskoKestrowDummyOverlay"));
    const Ref<Label> countdown = overlay->Owner().Find("**/Countdown")->GetComponent<Label>();
    for (const auto& [seconds, text] : {std::pair(10.0f, "10"), {9.2f, "10"}, {0.1f, "1"}, {0.0f, "0"}}) {
        overlay->SetCountdownTimer(seconds);
        EXPECT_EQ(countdown->Text(), text);
    }
}
