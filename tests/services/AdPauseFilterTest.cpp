/*
 * Checks that pauses and resumes of the player's own are told apart from those a full-screen ad
 * causes. The filter is asked once for each change and remembers the last pause, so the order of
 * the calls matters. The last test follows the same rule through the application's pause state to
 * the breadcrumbs the publisher leaves.
 */
#include "services/ads/AdPauseFilter.h"
#include "engine/app/Application.h"
#include "services/ServicesTestKit.h"
#include "services/ads/AdFacade.h"

namespace {

using Steps = std::vector<std::pair<bool, bool>>;

/// Shows a reward video on the stand-in, which pauses the game while it plays.
void StartVideo() {
    AdFacade::_pInstance()->ShowRewardVideo({}, {}, {}, {});
    // The ad needs a few frames before it has the screen. A failed ASSERT ends only this helper,
    // not the test that called it.
    RunFrames(3);
    ASSERT_TRUE(AdFacade::_pInstance()->_pIsShowingFullScreenAd());
}

} // namespace

TEST(AdPauseFilterTest, ThePlayersOwnPauseAndItsResumeCountOnce) {
    StartPublisher();
    // Each step is a pause (true) or a resume, and whether it is the player's own.
    const Steps steps = {{false, false}, {true, true}, {false, true}, {false, false},
                         {true, true},   {true, true}, {false, true}};
    // A resume counts only after a pause of the player's own, so the first step and the repeated
    // resume do not. A repeated pause counts again.
    AdPauseFilter filter;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(filter.IsOwnPause(steps[i].first), steps[i].second) << "step " << i;
    }
}

TEST(AdPauseFilterTest, APauseDuringAFullScreenAdAndItsResumeAreNotThePlayers) {
    StartPublisher();
    AdPauseFilter filter;
    StartVideo();
    EXPECT_FALSE(filter.IsOwnPause(true));
    // Closing the ad first means that the resume arrives with no ad on the screen. The filter must
    // judge it by the pause it belongs to.
    PressEscape();
    EXPECT_FALSE(filter.IsOwnPause(false)) << "the resume after the ad";
    EXPECT_TRUE(filter.IsOwnPause(true)) << "a later pause of the player's own";
    EXPECT_TRUE(filter.IsOwnPause(false));
}

TEST(AdPauseFilterTest, ThePublisherLeavesABreadcrumbOnlyWhenThePlayerLeavesAndReturns) {
    StartPublisher();
    const JavaCalls breadcrumbs("addBreadCrumb");
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(breadcrumbs.Texts(), (std::vector<std::string>{"AppBackground", "AppForeground"}));

    StartVideo();
    EXPECT_TRUE(Application::IsPaused());
    PressEscape();
    const std::vector<std::string> crumbs = breadcrumbs.Texts();
    const auto isAway = [](const std::string& crumb) { return crumb.starts_with("App"); };
    // The two crumbs from before the video are still in the list, so two means that the ad added
    // none.
    EXPECT_EQ(std::count_if(crumbs.begin(), crumbs.end(), isAway), 2) << "the ad's pause left one";
}
