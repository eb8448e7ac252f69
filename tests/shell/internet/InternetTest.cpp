#include "engine/app/Application.h"
#include "engine/web/Reachability.h"
#include "frontend/headquarters/Screen_Main.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "inrun_ui/HudTestKit.h"
#include "shell/internet/InternetCheckFacade.h"
#include "shell/internet/InternetTime.h"
#include "support/LoopbackServer.h"
#include "support/TestKit.h"

#include <atomic>

namespace {

using BraskoEngine::InternetTime;

TEST(InternetCheckFacade, ItsJobWaitsOnlyWhileTheAnswerIsPending) {
    const auto check = MakeComponent<InternetCheckFacade>();
    for (const eReachability status : EnumValues<eReachability>()) {
        Reachability::SetStatus(status);
        check->OnStartInitialising();
        EXPECT_EQ(check->OnUpdateInitialising() == InitialisationState::FINISHED,
                  status != eReachability::PENDING_VERIFICATION);
        EXPECT_EQ(InternetCheckFacade::_pIsOnline(), status == eReachability::VERIFIED);
    }
}

bool IsNoticeShowing() {
    const Ref<ScreenLayer_NoInternet> notice = ScreenLayer_NoInternet::_pInstance();
    return notice && notice->_pIsShowing();
}

TEST(InternetChecker, GoingOfflinePausesOnlyARunAndComingBackClosesTheNotice) {
    BootIntoRun();
    Reachability::SetStatus(eReachability::OFFLINE);
    ASSERT_TRUE(RunUntil(&IsNoticeShowing, 5));
    EXPECT_TRUE(IsGameState(eGameState::PLAYING_PAUSED));

    Reachability::SetStatus(eReachability::VERIFIED);
    EXPECT_TRUE(RunUntil([] { return !IsNoticeShowing(); }, 5));

    GameStateController::SetGameState(eGameState::HQ);
    ASSERT_TRUE(RunUntil([] { return Screen_Main::_pInstance() && Screen_Main::_pInstance()->_pIsShowing(); }));
    Reachability::SetStatus(eReachability::OFFLINE);
    ASSERT_TRUE(RunUntil(&IsNoticeShowing, 5));
    EXPECT_TRUE(IsGameState(eGameState::HQ));
}

TEST(InternetTime, FollowsTheServersDateAndKeepsItThroughAFailure) {
    std::atomic<int> requests = 0;
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/", [&](const httplib::Request&, httplib::Response& response) {
            response.status = ++requests == 1 ? 200 : 503;
            response.set_header("Date", "Tue, 03 Mar 2020 10:00:00 GMT");
        });
    });
    Clock::Replace(DateTime(2020, 3, 3, 9), TimeSpan::FromHours(2));
    InternetTime::SetServerAddress(server.Url("/"));
    MakeComponent<InternetTime>();
    ASSERT_TRUE(RunUntilAnswered(&InternetTime::_pHasInternetTime));

    LogCapture log;
    RunSeconds(10);
    Application::SetPaused(true);
    Application::SetPaused(false);
    ASSERT_TRUE(RunUntilAnswered([&] { return log.Has("InternetTime > GetInternetTime() - Error: "); }));
    EXPECT_NEAR((InternetTime::_pInternetNow() - DateTime(2020, 3, 3, 12)).TotalSeconds(), 10, 2);
}

/// A time server that gives each answer of the list in turn, and the last one from then on.
class DateServer {
public:
    explicit DateServer(std::vector<std::string> dates, bool isBodyEndless = false)
        : _dates(std::move(dates)), _server([this, isBodyEndless](httplib::Server& routes) {
              routes.Get("/", [this, isBodyEndless](const httplib::Request&, httplib::Response& response) {
                  const std::size_t answer = std::min<std::size_t>(_answers++, _dates.size() - 1);
                  response.set_header("Date", _dates[answer]);
                  if (isBodyEndless) {
                      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                          const std::string chunk(1 << 16, 'x');
                          return sink.write(chunk.data(), chunk.size());
                      });
                  }
              });
          }) {
        InternetTime::SetServerAddress(_server.Url("/"));
    }

    int Answers() const { return _answers; }

private:
    std::vector<std::string> _dates;
    std::atomic<int> _answers = 0;
    LoopbackServer _server;
};

/// Starts the clock as a start-up job does, and waits for the first sync to end.
Ref<InternetTime> SyncOnce() {
    const auto time = MakeComponent<InternetTime>(R"({"_initType": "INIT_FACADE"})");
    time->OnStartInitialising();
    EXPECT_TRUE(RunUntilAnswered([&] { return time->_pInitialisationState() == InitialisationState::FINISHED; }));
    return time;
}

/// Gives an answer that the server has sent the tenth of a second that a loopback needs at the most to arrive.
void LetTheAnswerArrive() {
    int frames = 0;
    RunUntilAnswered([&] { return ++frames > 100; });
}

void SyncAgain(const DateServer& server) {
    const int answers = server.Answers();
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_TRUE(RunUntilAnswered([&] { return server.Answers() > answers; }));
    LetTheAnswerArrive();
}

TEST(InternetTime, TakesTheDateInTheWebsOwnFormOnly) {
    Clock::Replace(DateTime(2020, 3, 3, 10));
    const DateServer server({"Tuesday, 03-Mar-20 10:00:00 GMT", "Tue, 03 Mar 2020 10:30:00 GMT"});
    SyncOnce();
    EXPECT_FALSE(InternetTime::_pHasInternetTime());
    SyncAgain(server);
    EXPECT_TRUE(InternetTime::_pHasInternetTime());
    EXPECT_NEAR((InternetTime::_pInternetNow() - DateTime(2020, 3, 3, 10, 30)).TotalSeconds(), 0, 2);
}

TEST(InternetTime, ReadsTheDateWithoutWaitingForTheBody) {
    Clock::Replace(DateTime(2020, 3, 3, 10));
    const DateServer server({"Tue, 03 Mar 2020 10:00:05 GMT"}, true);
    const auto start = std::chrono::steady_clock::now();
    SyncOnce();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "it waits for no time-out";
    EXPECT_TRUE(InternetTime::_pHasInternetTime());
}

TEST(InternetTime, BelievesAFarDateOnlyWhenASecondAnswerAgrees) {
    Clock::Replace(DateTime(2026, 3, 2, 10));
    const DateServer server({"Mon, 02 Mar 2026 10:00:00 GMT", "Sat, 15 Jun 2030 00:00:00 GMT",
                             "Mon, 02 Mar 2026 10:00:10 GMT", "Thu, 12 Mar 2026 10:00:20 GMT"});
    SyncOnce();
    ASSERT_TRUE(InternetTime::_pHasInternetTime());

    LogCapture log;
    SyncAgain(server);
    EXPECT_TRUE(log.Has("waits for a second answer"));
    EXPECT_LT(InternetTime::_pInternetNow(), DateTime(2026, 3, 3)) << "one wrong answer moves nothing";
    // The second answer is asked for soon, and disagrees.
    RunSeconds(6);
    EXPECT_TRUE(RunUntilAnswered([&] { return server.Answers() == 3; }));
    LetTheAnswerArrive();
    EXPECT_LT(InternetTime::_pInternetNow(), DateTime(2026, 3, 3));

    // A device clock that is really ten days behind is put right by the second answer.
    SyncAgain(server);
    EXPECT_LT(InternetTime::_pInternetNow(), DateTime(2026, 3, 3));
    RunSeconds(6);
    EXPECT_TRUE(RunUntilAnswered([] { return InternetTime::_pInternetNow() > DateTime(2026, 3, 12); }));
    EXPECT_EQ(server.Answers(), 5);
}

TEST(InternetTime, WithoutAServerItsJobFinishesAtOnceAndOnlyTheFallbackAnswers) {
    Clock::Replace(DateTime(2026, 1, 1, 9));
    const auto time = MakeComponent<InternetTime>(R"({"_initType": "INIT_FACADE"})");
    time->OnStartInitialising();
    EXPECT_EQ(time->_pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_EQ(InternetTime::_pFallbackToday(), DateTime(2026, 1, 1));
    LogCapture log;
    EXPECT_EQ(InternetTime::_pInternetNow(), DateTime());
    EXPECT_TRUE(log.TookError("No valid time data"));
}

} // namespace
