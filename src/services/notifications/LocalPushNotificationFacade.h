#pragma once

#include "engine/device/Notifications.h"
#include "foundation/singletons/BraskoMonoSingleton.h"
#include "services/ServiceJob.h"

/// The way to the device's local notifications, and to the system's page on which the player allows them.
class LocalPushNotificationFacade : public BraskoMonoSingleton<LocalPushNotificationFacade>, public ServiceJob {
    ENGINE_TYPE(LocalPushNotificationFacade, BraskoMonoSingleton<LocalPushNotificationFacade>)

public:
    static constexpr Color ICON_COLOR{0, 1, 1, 1};
    static constexpr const char* TRAY_ICON = "anp_tray";
    static constexpr const char* APP_ICON = "anp_appicon";

    bool _pAreLocalNotificationsEnabled() const { return AreNotificationsEnabled(); }
    bool AreNotificationsEnabled() const { return AreAndroidNotificationsEnabled(); }
    bool AreAndroidNotificationsEnabled() const;
    bool AreIOSNotificationsEnabled() const { return true; }
    /// Only the player can switch them, so these open the settings page.
    void EnablePushNotifications();
    void DisablePushNotifications() { OpenAndroidNotificationSettingsPage(); }
    void OpenAndroidNotificationSettingsPage();

    /// These do nothing while notifications are not allowed.
    void ScheduleNotification(int seconds, const std::string& title, const std::string& body, Color smallIconColor,
                              const std::string& smallIcon, const std::string& largeIcon,
                              const std::string& callbackData);
    void ScheduleBasicNotification(int seconds, const std::string& body);
    void CancelAllNotifications() { Notifications::CancelAll(); }

    /// Asked anew after each pause.
    bool _pWasLaunchedViaNotification();
    /// These give the launching notification's id, and its data.
    bool TryGetLaunchNotificationData(int& data);
    bool TryGetLaunchNotificationData(std::string& data);

    void OnStartInitialising() override;

private:
    void OnAppPause(bool isPaused) override;
    void AddDebugMenu();

    std::optional<bool> _wasLaunchedViaNotification;
    int _launchNotificationDataInt = 0;
    std::string _launchNotificationDataStr;
};
