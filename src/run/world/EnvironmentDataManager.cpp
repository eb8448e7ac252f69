/*
 * Chooses the environment of the current run and finds its entry in the record. The type comes
 * from the override if that is switched on, then from the active mission, then from a default. A
 * linear search maps the type to an entry, and the value accessors in the header go through a
 * fallback when none is found.
 */
#include "run/world/EnvironmentDataManager.h"

#include "meta/missions/MetaMissionManager.h"

namespace {

constexpr std::string_view LOG_TAG = "[EnvironmentDataManager] ";
constexpr const char* FALLBACK_SCENE = "World_City_Day";

} // namespace

ENGINE_DESCRIBE(EnvironmentDataManager, type) {
    type.Field("_environmentData", &EnvironmentDataManager::_environmentData)
        .Field("_isOverideEnvironment", &EnvironmentDataManager::_isOverideEnvironment)
        .Field("_overrideEnvironment", &EnvironmentDataManager::_overrideEnvironment);
}

void EnvironmentDataManager::OnCreate() {
    _instance = this;
}

const EnvironmentData::Environment* EnvironmentDataManager::GetCurrentEnvironment() const {
    const EnvironmentData::eType type = WantedType();
    const EnvironmentData::Environment* environment = GetEnvironmentForType(type);
    if (environment == nullptr) {
        Log::Error("{}GetCurrentEnvironment() -> Failed to get environment for type: {}", LOG_TAG, EnumName(type));
    }
    return environment;
}

// The first entry of a type wins, so later duplicates are never returned. The pointer refers into
// the record's own list and must not outlive it.
const EnvironmentData::Environment* EnvironmentDataManager::GetEnvironmentForType(EnvironmentData::eType type) const {
    for (const EnvironmentData::Environment& environment : _environmentData->_pEnvironments()) {
        if (environment._sceneType == type) {
            return &environment;
        }
    }
    return nullptr;
}

EnvironmentData::eType EnvironmentDataManager::WantedType() const {
    // The override comes first, so it applies even while a mission is active.
    if (_isOverideEnvironment) {
        return _overrideEnvironment;
    }
    if (const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission()) {
        return mission->_pEnvironment();
    }
    Log::Info("{}Cannot get environment. No action mission. Using default", LOG_TAG);
    return EnvironmentData::eType::GERMANY_DAY;
}

EnvironmentData::Environment EnvironmentDataManager::CurrentOrFallback() const {
    const EnvironmentData::Environment* current = GetCurrentEnvironment();
    // Only the scene name is set here. The other members keep their defaults: GERMANY_DAY, an
    // empty analytics id and no night.
    return current != nullptr ? *current : EnvironmentData::Environment{._sceneName = FALLBACK_SCENE};
}
