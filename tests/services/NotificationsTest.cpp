#include "desktop/stand_ins/AndroidStandIn.h"
#include "engine/app/Application.h"
#include "meta/MetaTestKit.h"
#include "services/ServicesTestKit.h"
#include "services/ads/AdFacade.h"
#include "services/notifications/LocalPushNotificationFacade.h"
#include "services/notifications/ProjectNotifications.h"

namespace {

using Hours = std::vector<int>;

// The first object must carry the name AndroidFacade, because answers from the Java side are
// addressed to it by name.
void StartPlanner() {
    MakeObject(R"({"name": "AndroidFacade", "components": {"AndroidFacade": {}}})");
    MakeComponent<LocalPushNotificationFacade>();
    MakeObject(R"({"use": "Services/Reminders"})")->GetComponent<ProjectNotifications>()->OnStartInitialising();
}

Hours ScheduledHours() {
    Hours hours;
    for (const Notification& notification : Notifications::Scheduled()) {
        // The cast drops the fraction, so a delay of 8 hours and 59 minutes counts as 8.
        hours.push_back(static_cast<int>(notification.delay.TotalHours()));
    }
    return hours;
}

void LeaveAndReturn() {
    Application::SetPaused(true);
    Application::SetPaused(false);
    RunFrames(2);
}

} // namespace

TEST(NotificationsTest, LeavingSchedulesRemindersAndReturningCancelsThem) {
    AndroidStandIn::Install();
    StartMetaGame();
    StartPlanner();
    // The last three delays, one, three and seven days, do not depend on the time of day. The ones
    // before them do: at 19:30 it is too late for one that day, which leaves five in all.
    const std::pair<DateTime, Hours> cases[] = {
        {{2026, 3, 2, 9, 59}, {8, 32, 56, 24, 72, 168}},
        {{2026, 3, 2, 17, 30}, {1, 24, 48, 24, 72, 168}},
        {{2026, 3, 2, 19, 30}, {22, 46, 24, 72, 168}},
    };
    for (const auto& [now, hours] : cases) {
        Clock::Replace(now);
        Application::SetPaused(true);
        EXPECT_EQ(ScheduledHours(), hours);
        Application::SetPaused(false);
        EXPECT_EQ(ScheduledHours(), Hours());
    }
}

TEST(NotificationsTest, AnAdSchedulesNothingAndQuittingWhilePausedSchedulesOnce) {
    AndroidStandIn::Install();
    StartMetaGame();
    StartPublisher();
    StartPlanner();
    // The advert pauses the application as well, but the player has not left, so nothing may be
    // scheduled.
    AdFacade::_pInstance()->ShowRewardVideo({}, {}, {}, {});
    RunFrames(3);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(ScheduledHours(), Hours());
    PressEscape();

    Application::SetPaused(true);
    // Pausing has already scheduled the six reminders; shutting down must not add them a second
    // time.
    Application::Shutdown();
    EXPECT_EQ(ScheduledHours().size(), 6u);
}

// Opening the page sends the player out of the game, so the first return belongs to that page and
// must not open it again. The next one is an ordinary return and does.
TEST(NotificationsTest, ReturningFromTheSettingsPageDoesNotOpenItAgain) {
    int openings = 0;
    JavaObject android("AndroidFacade");
    android.Define("GetIntentDataString", [] { return std::string(); });
    android.Define("AreNotificationsEnabled", [] { return false; });
    android.Define("RequestSettingsApp_AppNotification", [&](const std::string&) {
        ++openings;
        JavaBridge::SendMessage("AndroidFacade", "OnRequestSettingsAppResult", "wasLaunched=true;resultCode=0");
    });
    // Must be defined before StartPlanner, which creates the component that this class serves.
    JavaBridge::DefineClass("com.brasko.androidfacade.AndroidFacade").Define("Create", [android](const JavaObject&) {
        return android;
    });
    StartMetaGame();
    Store::SetString("PN_FPD", "2026-03-01");
    StartPlanner();
    RunFrames(2);
    EXPECT_EQ(openings, 1);
    LeaveAndReturn();
    EXPECT_EQ(openings, 1);
    LeaveAndReturn();
    EXPECT_EQ(openings, 2);
}
