#pragma once

#include "meta/rewards/RewardDefinition.h"

/// Rewards with relative chances, from which a briefcase or a day's missions draw one.
class RewardSet : public Record {
    ENGINE_TYPE(RewardSet, Record)

public:
    /// An entry may be empty.
    const std::vector<Ref<RewardDefinition>>& _pRewards() const { return _rewards; }
    /// A set without chances gives every reward 1; a reward beyond a shorter list of chances has 0.
    float GetRelativeChance(int rewardIdx) const;

private:
    std::vector<Ref<RewardDefinition>> _rewards;
    std::vector<float> _relativeChances;
};
