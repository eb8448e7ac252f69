#include "shell/device/AndroidFacade.h"

#include "engine/core/Strings.h"
#include "engine/device/JavaBridge.h"
#include "foundation/text/SimpleDataSerializer.h"

#include <algorithm>

namespace {

using Text = SimpleDataSerializer::Text;

constexpr std::string_view LOG_TAG = "[AndroidFacade] ";
constexpr const char* NATIVE_CLASS = "com.brasko.androidfacade.AndroidFacade";
constexpr const char* NULL_TEXT = "null";
constexpr std::string_view PERMISSION_REQUEST_ID = "request";
constexpr std::string_view PERMISSION_REQUEST_PERMISSION_COUNT = "permissionCount";
constexpr std::string_view PERMISSION_REQUEST_PERMISSION = "permission";
constexpr std::string_view PERMISSION_REQUEST_RESULT = "result";

void LogReplyProblem(eLogLevel level, std::string_view problem) {
    Log::Write(level, fmt::format("{}{} in OnRequestPermissionResult", LOG_TAG, problem));
}

std::optional<int> ParseNumber(const std::string& value, std::string_view what) {
    const std::optional<int> number = Strings::ParseInt(value);
    if (!number) {
        LogReplyProblem(eLogLevel::ERROR, fmt::format("Cannot parse permission request {} '{}'", what, value));
    }
    return number;
}

/// The native class's answer to a request for permissions: a head record, then one record for each permission.
struct PermissionReply {
    explicit PermissionReply(std::string_view data) {
        SimpleDataSerializer(NULL_TEXT).DeserializeRecords(
            data, [this](int count) { results.assign(count - 1, AndroidFacade::PERMISSION_ERROR); }, {},
            [this](int record, int, const std::string& key, const Text& value) {
                Read(record, key, value.value_or(""));
            });
    }

    void Read(int record, const std::string& key, const std::string& value) {
        const bool isHead = record == 0;
        if (isHead && Strings::EqualsIgnoreCase(key, PERMISSION_REQUEST_ID)) {
            requestId = ParseNumber(value, "ID");
        } else if (isHead && Strings::EqualsIgnoreCase(key, PERMISSION_REQUEST_PERMISSION_COUNT)) {
            CheckCount(ParseNumber(value, "permission count"));
        } else if (!isHead && Strings::EqualsIgnoreCase(key, PERMISSION_REQUEST_RESULT)) {
            results[record - 1] = ParseNumber(value, "result").value_or(AndroidFacade::PERMISSION_ERROR);
        } else if (isHead || !Strings::EqualsIgnoreCase(key, PERMISSION_REQUEST_PERMISSION)) {
            LogReplyProblem(eLogLevel::WARNING, fmt::format("Unexpected key '{}' and value '{}'", key, value));
        }
    }

    void CheckCount(std::optional<int> count) const {
        if (count && *count != std::ssize(results)) {
            LogReplyProblem(eLogLevel::ERROR,
                            fmt::format("Permission request permission count '{}' does not match record count '{}'",
                                        *count, results.size()));
        }
    }

    /// The firmest denial; else an error, unless every permission was granted.
    int CombinedResult() const {
        for (const int denial : {AndroidFacade::PERMISSION_DENIED_FINAL, AndroidFacade::PERMISSION_DENIED}) {
            if (std::count(results.begin(), results.end(), denial) > 0) {
                return denial;
            }
        }
        const auto granted = std::count(results.begin(), results.end(), AndroidFacade::PERMISSION_GRANTED);
        return granted == std::ssize(results) ? AndroidFacade::PERMISSION_GRANTED : AndroidFacade::PERMISSION_ERROR;
    }

    std::optional<int> requestId;
    std::vector<int> results;
};

} // namespace

/// One caller's asking for permissions, over however many requests.
struct AndroidFacade::PermissionFlow {
    Permissions permissions;
    DOnPrePermissionRequest onPrePermissionRequest;
    DOnPermissionResult onPermissionResult;
    int requestCount = 0;
};

ENGINE_DESCRIBE(AndroidFacade, type) {
    type.Method("OnRequestPermissionResult", &AndroidFacade::OnRequestPermissionResult)
        .Method("OnRequestSettingsAppResult", &AndroidFacade::OnRequestSettingsAppResult);
}

void AndroidFacade::OnCreate() {
    BraskoMonoSingleton::OnCreate();
    Owner().KeepAcrossScenes();
    try {
        _javaAndroidFacade =
            JavaBridge::FindClass(NATIVE_CLASS).Call("Create", {JavaBridge::CurrentActivity()}).As<JavaObject>();
    } catch (const JavaError& error) {
        Log::Warning("{}The native class is not available: {}", LOG_TAG, error.what());
    }
}

std::optional<std::string> AndroidFacade::_pIntentData() {
    if (!_javaAndroidFacade) {
        Log::Error("{}Can't get deep link because _javaAndroidFacade is null", LOG_TAG);
        return std::nullopt;
    }
    return _javaAndroidFacade.Call("GetIntentDataString").As<Text>();
}

bool AndroidFacade::AreNotificationsEnabled() {
    return _javaAndroidFacade && _javaAndroidFacade.Call("AreNotificationsEnabled").As<bool>();
}

// Permissions

std::string AndroidFacade::EnsureFullPermissionId(const std::string& permission) {
    return Strings::Contains(permission, ".") ? permission : std::string(DEFAULT_PERMISSION_PREFIX) + permission;
}

bool AndroidFacade::IsPermissionGranted(const std::string& permission) {
    if (permission.empty()) {
        return false;
    }
    if (!_javaAndroidFacade) {
        Log::Error("{}Can't check permission because _javaAndroidFacade is null", LOG_TAG);
        return false;
    }
    return _javaAndroidFacade.Call("CheckPermission", {EnsureFullPermissionId(permission)}).As<int>() ==
           PERMISSION_GRANTED;
}

bool AndroidFacade::ArePermissionsGranted(const Permissions& permissions) {
    return std::all_of(permissions.begin(), permissions.end(), [](const std::string& permission) {
        return permission.empty() || IsPermissionGranted(permission);
    });
}

void AndroidFacade::DoPermissionFlow(const Permissions& permissions, DOnPrePermissionRequest onPrePermissionRequest,
                                     DOnPermissionResult onPermissionResult) {
    if (!_javaAndroidFacade) {
        Log::Error("{}Can't request permissions because _javaAndroidFacade is null", LOG_TAG);
        onPermissionResult(PERMISSION_ERROR, {});
        return;
    }
    Permissions fullNames(permissions.size());
    std::transform(permissions.begin(), permissions.end(), fullNames.begin(), EnsureFullPermissionId);
    if (ArePermissionsGranted(fullNames)) {
        onPermissionResult(PERMISSION_GRANTED, {});
        return;
    }
    StartRequest(std::make_shared<PermissionFlow>(std::move(fullNames), std::move(onPrePermissionRequest),
                                                  std::move(onPermissionResult)));
}

void AndroidFacade::DoPermissionFlow(const std::string& permission, DOnPrePermissionRequest onPrePermissionRequest,
                                     DOnPermissionResult onPermissionResult) {
    DoPermissionFlow(Permissions{permission}, std::move(onPrePermissionRequest), std::move(onPermissionResult));
}

void AndroidFacade::StartRequest(const std::shared_ptr<PermissionFlow>& flow) {
    if (flow->onPrePermissionRequest) {
        flow->onPrePermissionRequest(flow->requestCount, [flow] { DoRequest(flow); });
    } else {
        DoRequest(flow);
    }
}

void AndroidFacade::DoRequest(const std::shared_ptr<PermissionFlow>& flow) {
    const int requestId = _sPermissionRequestIdGenerator._pNew();
    _sActivePermissionRequests[requestId] = flow;
    ++flow->requestCount;
    Log::Info("{}Calling CheckRequestPermissions with request ID {}, and {} perms ({}, ...)", LOG_TAG, requestId,
              flow->permissions.size(), flow->permissions.front());
    _javaAndroidFacade.Call("CheckRequestPermissions", {requestId, flow->permissions});
}

void AndroidFacade::OnRequestPermissionResult(const std::string& resultData) {
    const PermissionReply reply(resultData);
    if (!reply.requestId) {
        LogReplyProblem(eLogLevel::ERROR, "No permission request ID");
        return;
    }
    if (reply.results.empty()) {
        LogReplyProblem(eLogLevel::ERROR, "No permissions/results");
        return;
    }
    const auto request = _sActivePermissionRequests.extract(*reply.requestId);
    if (!request) {
        LogReplyProblem(eLogLevel::ERROR, fmt::format("Invalid permission request ID '{}'", *reply.requestId));
        return;
    }
    const std::shared_ptr<PermissionFlow> flow = request.mapped();
    const int result = reply.CombinedResult();
    const Callback<> retry = [flow] { StartRequest(flow); };
    flow->onPermissionResult(result, result == PERMISSION_DENIED ? retry : nullptr);
}

// The settings app

void AndroidFacade::RequestSettingsApp(const std::string& settingsAction, Callback<bool> onResult) {
    OpenSettingsApp("RequestSettingsApp", settingsAction, std::move(onResult));
}

void AndroidFacade::RequestSettingsApp_ApplicationDetails(const std::string& applicationPackageId,
                                                          Callback<bool> onResult) {
    OpenSettingsApp("RequestSettingsApp_ApplicationDetails", applicationPackageId, std::move(onResult));
}

void AndroidFacade::RequestSettingsApp_AppNotification(const std::string& applicationPackageId,
                                                       Callback<bool> onResult) {
    OpenSettingsApp("RequestSettingsApp_AppNotification", applicationPackageId, std::move(onResult));
}

void AndroidFacade::OpenSettingsApp(const std::string& method, const std::string& argument, Callback<bool> onResult) {
    if (_sIsRequestingSettingsApp || !_javaAndroidFacade) {
        onResult(false);
        return;
    }
    _sIsRequestingSettingsApp = true;
    _sOnRequestSettingsAppResult = std::move(onResult);
    _javaAndroidFacade.Call(method, {argument});
}

void AndroidFacade::OnRequestSettingsAppResult(const std::string& resultData) {
    bool wasLaunched = false;
    int resultCode = -1;
    SimpleDataSerializer(NULL_TEXT).DeserializePairs(
        resultData, {}, [&](int, const std::string& key, const Text& value) {
            if (Strings::EqualsIgnoreCase(key, "wasLaunched")) {
                wasLaunched = Strings::ParseBool(value.value_or("")).value_or(false);
            } else if (Strings::EqualsIgnoreCase(key, "resultCode")) {
                resultCode = Strings::ParseInt(value.value_or("")).value_or(0);
            }
        });
    _sIsRequestingSettingsApp = false;
    _sOnRequestSettingsAppResult.Take()(wasLaunched && resultCode == 0);
}
