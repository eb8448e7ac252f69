/*
 * Lists the private fields by name for the engine; RateAppManager loads the record and reads them
 * through its getters.
 */
#include "services/rate_app/RateAppSettings.h"

ENGINE_DESCRIBE(RateAppSettings, type) {
    type.Field("_trophyRoadRankMin", &RateAppSettings::_trophyRoadRankMin)
        .Field("_daysBetweenPopups", &RateAppSettings::_daysBetweenPopups)
        .Field("_popupsPerYear", &RateAppSettings::_popupsPerYear)
        .Field("_notEnjoyReward", &RateAppSettings::_notEnjoyReward)
        .Field("_notRateReward", &RateAppSettings::_notRateReward)
        .Field("_didRateReward", &RateAppSettings::_didRateReward);
}
