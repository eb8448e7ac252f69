#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Values that can be changed without rebuilding. "Network.reachability" is the member "reachability" of
/// `settings/Network.json` in the player's folder, or else of that file in the content folder. A missing setting gives
/// the fallback; a faulty one is passed over with an error line.
class Settings {
public:
    static std::string GetString(std::string_view name, std::string_view fallback = {});
    static int GetInt(std::string_view name, int fallback = 0);
    static float GetFloat(std::string_view name, float fallback = 0);
    static bool GetBool(std::string_view name, bool fallback = false);
};

} // namespace engine
