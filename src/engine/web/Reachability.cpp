/*
 * Keeps one reachability status for the whole process. The first call of Status reads it from the
 * settings and stores it, so later changes to the setting have no effect; a SetStatus before that
 * means that the setting is not read at all.
 */
#include "engine/web/Reachability.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/reflect/Enum.h"

namespace engine {
namespace {

constinit std::optional<eReachability> current;

eReachability FromSettings() {
    const std::string name = Settings::GetString("Network.reachability", "VERIFIED");
    const std::optional<eReachability> status = EnumFromName<eReachability>(name, true);
    if (!status) {
        Log::Error("[Settings] Network.reachability: \"{}\" is no status", name);
    }
    // An unknown name is logged and then counts as VERIFIED, so a typing error leaves the game
    // online.
    return status.value_or(eReachability::VERIFIED);
}

} // namespace

eReachability Reachability::Status() {
    if (!current) {
        current = FromSettings();
    }
    return *current;
}

void Reachability::SetStatus(eReachability status) {
    current = status;
}

} // namespace engine
