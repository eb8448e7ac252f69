#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BraskoEngine {

/// Calls Android's own classes directly. Where they are missing, these throw `JavaError`.
class AndroidUtils {
public:
    static bool IsPermissionGranted(const std::string& permission);
    static void RequestPermissions(const std::vector<std::string>& permissions, int requestId);
    static bool AreNotificationsEnabled();
    /// A hash of the first there is of the phone's id, Android's id and the Wi-Fi address. With the old behaviour,
    /// Android's id follows an empty phone id; with the new, a refused one.
    static std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour = true);
    /// Empty for the empty text.
    static std::string GetMd5Hash(std::string_view input);
};

} // namespace BraskoEngine
