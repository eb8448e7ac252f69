/*
 * Passes on the id of the linked reward, or an empty string without one.
 */
#include "meta/rewards/DailyVideoSettings.h"

ENGINE_DESCRIBE(DailyVideoSettings, type) {
    type.Field("_dailyVideoReward", &DailyVideoSettings::_dailyVideoReward);
}

std::string DailyVideoSettings::_pDailyVideoRewardId() const {
    return _dailyVideoReward ? _dailyVideoReward->_pRewardId() : std::string();
}
