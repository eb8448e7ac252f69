#include "engine/web/Reachability.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "inrun_ui/HudTestKit.h"

namespace {

bool IsNoticeShowing() {
    const Ref<ScreenLayer_NoInternet> notice = ScreenLayer_NoInternet::_pInstance();
    return notice && notice->_pIsShowing();
}

TEST(InternetChecker, WithTheNoticeAlreadyUpGoingOfflineShowsItNoSecondTimeButStillPausesTheRun) {
    BootIntoRun();
    // As a reward video refused for want of a connection leaves it.
    ScreenLayer_NoInternet::Show();
    ASSERT_TRUE(RunUntil(&IsNoticeShowing, 1));
    ASSERT_TRUE(IsGameState(eGameState::PLAYING));

    Reachability::SetStatus(eReachability::OFFLINE);
    ASSERT_TRUE(RunUntil([] { return IsGameState(eGameState::PLAYING_PAUSED); }, 5));
    EXPECT_TRUE(IsNoticeShowing());

    // One notice, so coming back online closes it all.
    Reachability::SetStatus(eReachability::VERIFIED);
    EXPECT_TRUE(RunUntil([] { return !IsNoticeShowing(); }, 5));
    RunSeconds(1);
    EXPECT_FALSE(IsNoticeShowing());
}

} // namespace
