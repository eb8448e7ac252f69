#include "shell/device/AndroidUtils.h"

#include "engine/Engine.h"
#include "engine/device/JavaBridge.h"
#include "engine/web/WebText.h"

#include <fstream>

namespace BraskoEngine {
namespace {

using Text = std::optional<std::string>;

/// None when the telephony service refuses.
Text ReadPhoneId() {
    try {
        const JavaValue service = JavaBridge::FindClass("android.content.Context").GetField("TELEPHONY_SERVICE");
        const auto telephony = JavaBridge::CurrentActivity().Call("getSystemService", {service}).As<JavaObject>();
        return telephony.Call("getDeviceId").As<Text>().value_or("");
    } catch (const JavaError&) {
        return std::nullopt;
    }
}

std::string ReadAndroidId() {
    const JavaObject secure = JavaBridge::FindClass("android.provider.Settings$Secure");
    const JavaValue resolver = JavaBridge::CurrentActivity().Call("getContentResolver");
    return secure.Call("getString", {resolver, secure.GetField("ANDROID_ID")}).As<Text>().value_or("");
}

std::string ReadWifiAddress() {
    std::ifstream file("/sys/class/net/wlan0/address");
    std::string address;
    if (!std::getline(file, address)) {
        return "00000000000000000000000000000000";
    }
    std::erase(address, ':');
    return address;
}

} // namespace

bool AndroidUtils::IsPermissionGranted(const std::string& permission) {
    const JavaObject compat = JavaBridge::FindClass("android.support.v4.content.ContextCompat");
    return compat.Call("checkSelfPermission", {JavaBridge::CurrentActivity(), permission}).As<int>() == 0;
}

void AndroidUtils::RequestPermissions(const std::vector<std::string>& permissions, int requestId) {
    Log::Info("[AndroidUtils] Calling requestPermissions with {} perms ({}, ...), and request ID {}",
              permissions.size(), permissions.empty() ? "" : permissions.front(), requestId);
    JavaBridge::CurrentActivity().Call("requestPermissions", {permissions, requestId});
}

bool AndroidUtils::AreNotificationsEnabled() {
    const JavaObject compat = JavaBridge::FindClass("android.support.v4.app.NotificationManagerCompat");
    const auto manager = compat.Call("from", {JavaBridge::CurrentActivity()}).As<JavaObject>();
    return manager.Call("areNotificationsEnabled").As<bool>();
}

std::string AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour) {
    const Text phoneId = ReadPhoneId();
    const bool needsAndroidId = oldBehaviour ? phoneId == "" : !phoneId;
    const std::string id = needsAndroidId ? ReadAndroidId() : phoneId.value_or("");
    return GetMd5Hash(id.empty() ? ReadWifiAddress() : id);
}

std::string AndroidUtils::GetMd5Hash(std::string_view input) {
    return input.empty() ? "" : WebText::Md5(input);
}

} // namespace BraskoEngine
