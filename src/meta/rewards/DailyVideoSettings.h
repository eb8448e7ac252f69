#pragma once

#include "meta/rewards/RewardDefinition.h"

/// Names the reward for the shop's daily video.
class DailyVideoSettings : public Record {
    ENGINE_TYPE(DailyVideoSettings, Record)

public:
    /// Empty without a reward.
    std::string _pDailyVideoRewardId() const;

private:
    Ref<RewardDefinition> _dailyVideoReward;
};
