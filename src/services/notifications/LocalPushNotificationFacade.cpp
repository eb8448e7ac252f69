/*
 * Schedules local notifications, opens the system's settings page and tells whether a notification
 * launched the app. The launch answer is read from the device at the first question and kept with
 * its id and data until the next pause. Initialisation just adds a debug page, whose buttons call
 * the same public methods as the game does.
 */
#include "services/notifications/LocalPushNotificationFacade.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/core/Strings.h"
#include "shell/device/AndroidFacade.h"
#include "shell/device/CrenthBuildInfo.h"

ENGINE_DESCRIBE(LocalPushNotificationFacade, type) {}

void LocalPushNotificationFacade::OnStartInitialising() {
    AddDebugMenu();
    _initState = InitialisationState::FINISHED;
}

void LocalPushNotificationFacade::OnAppPause(bool isPaused) {
    if (isPaused) {
        // An empty optional means "not asked yet". The id and data may stay, because they are
        // rewritten before they are next read.
        _wasLaunchedViaNotification.reset();
    }
}

bool LocalPushNotificationFacade::AreAndroidNotificationsEnabled() const {
    return AndroidFacade::AreNotificationsEnabled();
}

void LocalPushNotificationFacade::EnablePushNotifications() {
    // Does nothing when notifications are already allowed, unlike DisablePushNotifications, which
    // opens the page in either case.
    if (!AreNotificationsEnabled()) {
        OpenAndroidNotificationSettingsPage();
    }
}

void LocalPushNotificationFacade::OpenAndroidNotificationSettingsPage() {
    AndroidFacade::RequestSettingsApp_AppNotification(CrenthBuildInfo::_pBundleId(), nullptr);
}

void LocalPushNotificationFacade::ScheduleNotification(int seconds, const std::string& title, const std::string& body,
                                                       Color smallIconColor, const std::string& smallIcon,
                                                       const std::string& largeIcon, const std::string& callbackData) {
    if (!AreNotificationsEnabled()) {
        return;
    }
    // Each call takes a new id. The callback data is the string that TryGetLaunchNotificationData
    // hands back if this notification launches the app.
    Notifications::Schedule({.id = Notifications::NewId(),
                             .delay = TimeSpan::FromSeconds(seconds),
                             .title = title,
                             .message = body,
                             .ticker = body,
                             .hasSound = true,
                             .hasVibration = true,
                             .hasLight = true,
                             .isExact = true,
                             .smallIcon = smallIcon,
                             .smallIconColor = smallIconColor,
                             .largeIcon = largeIcon,
                             .data = callbackData});
}

void LocalPushNotificationFacade::ScheduleBasicNotification(int seconds, const std::string& body) {
    // No title, no large icon and no callback data: a launch from it is recognised, but its data
    // is empty.
    ScheduleNotification(seconds, "", body, ICON_COLOR, TRAY_ICON, "", "");
}

bool LocalPushNotificationFacade::_pWasLaunchedViaNotification() {
    if (!_wasLaunchedViaNotification.has_value()) {
        const std::optional<Notification>& launching = Notifications::Launching();
        // The three fields are set together, so the id and data belong to the same launch as the
        // flag. Without a launching notification they become 0 and empty.
        _wasLaunchedViaNotification = launching.has_value();
        _launchNotificationDataInt = launching ? launching->id : 0;
        _launchNotificationDataStr = launching ? launching->data : "";
    }
    return *_wasLaunchedViaNotification;
}

bool LocalPushNotificationFacade::TryGetLaunchNotificationData(int& data) {
    // Must come before the field is read, as this call is what fills it.
    const bool wasLaunched = _pWasLaunchedViaNotification();
    data = _launchNotificationDataInt;
    return wasLaunched;
}

bool LocalPushNotificationFacade::TryGetLaunchNotificationData(std::string& data) {
    const bool wasLaunched = _pWasLaunchedViaNotification();
    data = _launchNotificationDataStr;
    return wasLaunched;
}

void LocalPushNotificationFacade::AddDebugMenu() {
    const auto page = std::make_shared<BraskoDebugMenu>("LOCAL NOTIF. FACADE");
    // The buttons hold a plain pointer to the page. A shared one would make the page own itself
    // through its own callbacks, and it would never be freed.
    const auto addButton = [this, menu = page.get()](const std::string& text, auto press) {
        const auto pressAndRefresh = [menu, press] {
            // The press comes first, so the refreshed text shows its effect.
            press();
            menu->RefreshText();
        };
        menu->AddButton(text, {this, pressAndRefresh});
    };
    const auto scheduleIn = [this](int seconds) {
        ScheduleNotification(seconds, "Notification title text", "Notification body text", ICON_COLOR, TRAY_ICON,
                             APP_ICON, "");
    };
    // Passed as a function, so the permission is looked up when the text is built and not once at
    // start.
    const auto info = [] {
        return fmt::format("\nLocal Notification Facade:\n\nHas notification permission? [{}]",
                           Strings::FromBool(AndroidFacade::AreNotificationsEnabled()));
    };

    page->AddInfoTextFunction(info, true);
    addButton("Enable Notifications", [this] { EnablePushNotifications(); });
    addButton("Open Notif. Settings", [this] { OpenAndroidNotificationSettingsPage(); });
    addButton("Basic Notification 5sec", [this] { ScheduleBasicNotification(5, "Basic notification body text"); });
    // scheduleIn is captured by copy, because the local one is gone by the time a button is
    // pressed.
    addButton("Notification 5sec", [scheduleIn] { scheduleIn(5); });
    addButton("Notification 1min", [scheduleIn] { scheduleIn(60); });
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
}
