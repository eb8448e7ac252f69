#pragma once

#include "engine/device/JavaObject.h"
#include "foundation/flow/SimpleIntegerIdGenerator.h"
#include "foundation/singletons/BraskoMonoSingleton.h"

/// The way to the studio's native Android class: the launching link, permissions, and the system's settings app. The
/// class answers by messages to the object named "AndroidFacade", which carries this component.
class AndroidFacade : public BraskoMonoSingleton<AndroidFacade> {
    ENGINE_TYPE(AndroidFacade, BraskoMonoSingleton<AndroidFacade>)

public:
    using Permissions = std::vector<std::string>;
    /// Is told how many requests were made already, and makes the next one when it likes, as after explaining why.
    using DOnPrePermissionRequest = Callback<int, Callback<>>;
    /// Gets one of the results below and, after `PERMISSION_DENIED`, a way to ask again.
    using DOnPermissionResult = Callback<int, Callback<>>;

    static constexpr std::string_view DEFAULT_PERMISSION_PREFIX = "android.permission.";
    static constexpr int PERMISSION_GRANTED = 0;
    static constexpr int PERMISSION_DENIED = -1;
    /// Denied, and not to be asked again.
    static constexpr int PERMISSION_DENIED_FINAL = -2;
    static constexpr int PERMISSION_ERROR = -3;

    static std::optional<std::string> _pIntentData();
    /// False without the native class.
    static bool AreNotificationsEnabled();

    /// "CAMERA" gives "android.permission.CAMERA".
    static std::string EnsureFullPermissionId(const std::string& permission);
    static bool IsPermissionGranted(const std::string& permission);
    /// Skips empty names.
    static bool ArePermissionsGranted(const Permissions& permissions);
    /// Asks for the permissions unless all are granted.
    static void DoPermissionFlow(const Permissions& permissions, DOnPrePermissionRequest onPrePermissionRequest,
                                 DOnPermissionResult onPermissionResult);
    static void DoPermissionFlow(const std::string& permission, DOnPrePermissionRequest onPrePermissionRequest,
                                 DOnPermissionResult onPermissionResult);

    /// These open a page of the settings app, and report whether that succeeded. While one is pending, and without
    /// the native class, they report false at once.
    static void RequestSettingsApp(const std::string& settingsAction, Callback<bool> onResult);
    static void RequestSettingsApp_ApplicationDetails(const std::string& applicationPackageId, Callback<bool> onResult);
    static void RequestSettingsApp_AppNotification(const std::string& applicationPackageId, Callback<bool> onResult);

    // The native class's messages.
    void OnRequestPermissionResult(const std::string& resultData);
    void OnRequestSettingsAppResult(const std::string& resultData);

private:
    struct PermissionFlow;

    void OnCreate() override;

    static void StartRequest(const std::shared_ptr<PermissionFlow>& flow);
    static void DoRequest(const std::shared_ptr<PermissionFlow>& flow);
    static void OpenSettingsApp(const std::string& method, const std::string& argument, Callback<bool> onResult);

    static inline BraskoEngine::SimpleIntegerIdGenerator _sPermissionRequestIdGenerator;
    static inline std::map<int, std::shared_ptr<PermissionFlow>> _sActivePermissionRequests;
    static inline bool _sIsRequestingSettingsApp = false;
    static inline Callback<bool> _sOnRequestSettingsAppResult;
    static inline JavaObject _javaAndroidFacade;
};
