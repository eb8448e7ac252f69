/*
 * Registers the fields of the environment record and of its entries with the engine by name, so
 * the strings must match the stored data.
 */
#include "run/world/EnvironmentData.h"

ENGINE_DESCRIBE(EnvironmentData::Environment, type) {
    type.Field("_sceneType", &Environment::_sceneType)
        .Field("_sceneName", &Environment::_sceneName)
        .Field("_analyticsId", &Environment::_analyticsId)
        .Field("_panelNode", &Environment::_panelNode)
        .Field("_isNight", &Environment::_isNight);
}

ENGINE_DESCRIBE(EnvironmentData, type) {
    type.Field("_environments", &EnvironmentData::_environments);
}
