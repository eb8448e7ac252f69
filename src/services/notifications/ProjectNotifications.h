#pragma once

#include "engine/core/DateTime.h"
#include "services/ServiceJob.h"
#include "services/ads/AdPauseFilter.h"

/// Schedules reminders when the player leaves the game, and cancels them when they come back.
class ProjectNotifications : public Component, public ServiceJob {
    ENGINE_TYPE(ProjectNotifications, Component)

public:
    enum class ENotificationType { NULL_, DAILY_VIDEO, PLAY_REMINDER_1, PLAY_REMINDER_2, PLAY_REMINDER_3 };

    /// One kind of reminder.
    struct NotificationData {
        ENGINE_STRUCT(NotificationData)

        ENotificationType _type = ENotificationType::NULL_;
        std::string _titleNode;
        std::string _bodyNode;
        /// A play reminder's delay; the daily video's hour of the day.
        int _hours = 0;
        std::string _typeTrackingId;
    };

    static constexpr const char* SAVE_KEY_FIRST_PLAY_DATE = "PN_FPD";

    static void ScheduleLocalPushNotification(ENotificationType type, int hoursOverride = 0);
    /// The id is empty when the notification is of no known kind.
    static bool WasLaunchedViaNotification(std::string& notificationTypeTrackingId);
    static void CheckRequestNotificationPermission();

    /// An override of 0 means the kind's own hours.
    void ScheduleNotification(ENotificationType type, int hoursOverride = 0);
    void CancelNotifications();
    /// Null when there is no such row.
    const NotificationData* GetNotificationData(ENotificationType type) const;
    void OnSessionStart();
    void OnSessionEnd();

    void OnStartInitialising() override;

private:
    void OnCreate() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { OnSessionEnd(); }
    void CheckScheduleDailyVideoNotification(int dayOffset);

    static inline Ref<ProjectNotifications> _instance;
    /// From opening the system's settings page until the resume that returns from it.
    static inline bool _isAtSettingsPage = false;

    std::vector<NotificationData> _notifications;
    TimeSpan _timeSinceFirstPlay;
    AdPauseFilter _pauses;
};
