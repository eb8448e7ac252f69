/*
 * Ties the settings' one field to its name in the type description.
 */
#include "meta/missions/MetaMissionManagerSettings.h"

#include "meta/rewards/RewardSet.h"

ENGINE_DESCRIBE(MetaMissionManagerSettings, type) {
    type.Field("_dailyMissionRewardSet", &MetaMissionManagerSettings::_dailyMissionRewardSet);
}
