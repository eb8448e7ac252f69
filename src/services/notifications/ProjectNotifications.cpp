/*
 * Replaces the player's reminders around each session. Pausing schedules the daily video for up to
 * three days and three play reminders; starting or resuming cancels them. A notification carries
 * its type as a number in the callback data, and WasLaunchedViaNotification turns that back into
 * the row's tracking id. Texts, hours and tracking ids come from the rows of _notifications, and
 * scheduling goes through LocalPushNotificationFacade.
 */
#include "services/notifications/ProjectNotifications.h"

#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "foundation/storage/PlayerPrefsUtils.h"
#include "meta/rewards/DailyVideoManager.h"
#include "services/FindRow.h"
#include "services/notifications/LocalPushNotificationFacade.h"
#include "shell/internet/InternetTime.h"
#include "ui/text/Localise.h"

using BraskoEngine::InternetTime;

namespace {

constexpr int SECONDS_PER_HOUR = 3600;

/// Never creates one.
Ref<LocalPushNotificationFacade> FindFacade() {
    return LocalPushNotificationFacade::_pExists() ? LocalPushNotificationFacade::_pInstance() : nullptr;
}

} // namespace

ENGINE_DESCRIBE(ProjectNotifications::NotificationData, type) {
    type.Field("_type", &NotificationData::_type)
        .Field("_titleNode", &NotificationData::_titleNode)
        .Field("_bodyNode", &NotificationData::_bodyNode)
        .Field("_hours", &NotificationData::_hours)
        .Field("_typeTrackingId", &NotificationData::_typeTrackingId);
}

ENGINE_DESCRIBE(ProjectNotifications, type) {
    type.Field("_notifications", &ProjectNotifications::_notifications);
}

void ProjectNotifications::OnCreate() {
    if (!_instance) {
        _instance = this;
    }
    const DateTime today = InternetTime::_pFallbackToday();
    // The date is written once, on the first run, and flushed at once so that it is not lost if
    // the app ends soon.
    if (!Store::HasKey(SAVE_KEY_FIRST_PLAY_DATE)) {
        PlayerPrefsUtils::SetDate(SAVE_KEY_FIRST_PLAY_DATE, today);
        Store::Flush();
    }
    // Worked out at creation and not updated later: 0 days on the day of first play, 1 on the
    // next. An app left open overnight keeps the old count.
    _timeSinceFirstPlay = today - PlayerPrefsUtils::GetDateTime(SAVE_KEY_FIRST_PLAY_DATE, today);
}

void ProjectNotifications::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    OnSessionStart();
    _initState = InitialisationState::FINISHED;
}

void ProjectNotifications::OnAppPause(bool isPaused) {
    if (!_pauses.IsOwnPause(isPaused)) {
        return;
    }
    if (isPaused) {
        OnSessionEnd();
    } else {
        OnSessionStart();
    }
}

void ProjectNotifications::OnSessionStart() {
    // Reminders are for a player who is away, so those set at the last pause must not appear
    // during play.
    CancelNotifications();
    // Coming back from the settings page is a resume too, and must not send the player straight there again.
    const bool isBackFromSettings = std::exchange(_isAtSettingsPage, false);
    // Nobody is sent to the settings on the day of first play. From the next day on, it happens at
    // each start or resume while notifications are off, except on the way back from that page.
    if (!isBackFromSettings && _timeSinceFirstPlay.Days() >= 1) {
        CheckRequestNotificationPermission();
    }
}

void ProjectNotifications::OnSessionEnd() {
    // Quitting while paused ends the session a second time.
    CancelNotifications();
    // Today's video is worth a reminder just while it is unwatched; the next two days get theirs
    // regardless.
    if (!DailyVideoManager::_pDailyVideoWatched()) {
        CheckScheduleDailyVideoNotification(0);
    }
    CheckScheduleDailyVideoNotification(1);
    CheckScheduleDailyVideoNotification(2);
    ScheduleNotification(ENotificationType::PLAY_REMINDER_1);
    ScheduleNotification(ENotificationType::PLAY_REMINDER_2);
    ScheduleNotification(ENotificationType::PLAY_REMINDER_3);
}

void ProjectNotifications::CheckRequestNotificationPermission() {
    const Ref<LocalPushNotificationFacade> facade = FindFacade();
    if (facade && !facade->AreNotificationsEnabled()) {
        // Set before the page opens, because leaving for it pauses the app and the resume that
        // follows reads the flag.
        _isAtSettingsPage = true;
        facade->EnablePushNotifications();
    }
}

void ProjectNotifications::CheckScheduleDailyVideoNotification(int dayOffset) {
    const NotificationData* row = GetNotificationData(ENotificationType::DAILY_VIDEO);
    if (row == nullptr) {
        return;
    }
    // The row's hours are a time of day here, counted from the start of the day.
    const DateTime due = InternetTime::_pFallbackToday().AddDays(dayOffset).AddHours(row->_hours);
    const DateTime now = InternetTime::_pFallbackNow();
    // A time already past is skipped. The rest is cut to whole hours: with 18 in the row, at 10:30
    // there are 7.5 hours left, so 7 are used and it comes at 17:30. At 17:40 the cut gives 0,
    // which is raised to 1.
    if (now <= due) {
        // 0 would stand for the row's own hours.
        ScheduleNotification(ENotificationType::DAILY_VIDEO, std::max(1, static_cast<int>((due - now).TotalHours())));
    }
}

void ProjectNotifications::ScheduleLocalPushNotification(ENotificationType type, int hoursOverride) {
    // Does nothing before an instance exists.
    if (_instance) {
        _instance->ScheduleNotification(type, hoursOverride);
    }
}

void ProjectNotifications::ScheduleNotification(ENotificationType type, int hoursOverride) {
    const NotificationData* row = GetNotificationData(type);
    if (row == nullptr) {
        Log::Error("[ProjectNotifications] No data for notification type: {}", EnumName(type));
        return;
    }
    const Ref<LocalPushNotificationFacade> facade = FindFacade();
    if (!facade) {
        Log::Error("[ProjectNotifications] Notification system missing");
        return;
    }
    // Without an override the row's hours are a delay from now: 24 gives 86400 seconds.
    const int hours = hoursOverride != 0 ? hoursOverride : row->_hours;
    // The enumerator's number travels with the notification, so renumbering ENotificationType
    // would make one already waiting read back as another type.
    facade->ScheduleNotification(hours * SECONDS_PER_HOUR, Localise(row->_titleNode), Localise(row->_bodyNode),
                                 LocalPushNotificationFacade::ICON_COLOR, LocalPushNotificationFacade::TRAY_ICON,
                                 LocalPushNotificationFacade::APP_ICON, std::to_string(static_cast<int>(type)));
}

void ProjectNotifications::CancelNotifications() {
    if (const Ref<LocalPushNotificationFacade> facade = FindFacade()) {
        facade->CancelAllNotifications();
    }
}

const ProjectNotifications::NotificationData* ProjectNotifications::GetNotificationData(ENotificationType type) const {
    return FindRow(_notifications, &NotificationData::_type, type);
}

bool ProjectNotifications::WasLaunchedViaNotification(std::string& notificationTypeTrackingId) {
    // Cleared first, so a caller never sees an old id when the answer is false or the type has no
    // row.
    notificationTypeTrackingId.clear();
    const Ref<LocalPushNotificationFacade> facade = FindFacade();
    std::string data;
    if (!_instance || !facade || !facade->TryGetLaunchNotificationData(data)) {
        return false;
    }
    // Data that is not a number counts as type 0.
    const auto type = static_cast<ENotificationType>(Strings::ParseInt(data).value_or(0));
    if (const NotificationData* row = _instance->GetNotificationData(type)) {
        notificationTypeTrackingId = row->_typeTrackingId;
    }
    // Still true when no row was found: the launch did come from a notification, just one without
    // a tracking id.
    return true;
}
