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
    Clock::Replace(DateTime(2026, 1, 1), TimeSpan::FromHours(2));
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
