#pragma once

#include "engine/Engine.h"

class RewardSet;

/// Names the set from which each day's reward is drawn.
class MetaMissionManagerSettings : public Record {
    ENGINE_TYPE(MetaMissionManagerSettings, Record)

public:
    Ref<RewardSet> _pDailyMissionRewardSet() const { return _dailyMissionRewardSet; }

private:
    Ref<RewardSet> _dailyMissionRewardSet;
};
