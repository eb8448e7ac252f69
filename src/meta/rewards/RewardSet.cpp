/*
 * Looks up the drawing weight that belongs to a reward's position in the set.
 */
#include "meta/rewards/RewardSet.h"

ENGINE_DESCRIBE(RewardSet, type) {
    type.Field("_rewards", &RewardSet::_rewards).Field("_relativeChances", &RewardSet::_relativeChances);
}

float RewardSet::GetRelativeChance(int rewardIdx) const {
    if (rewardIdx < 0) {
        return 0;
    }
    if (_relativeChances.empty()) {
        return rewardIdx < std::ssize(_rewards) ? 1 : 0;
    }
    // With three rewards and chances of 2 and 5, index 1 gives 5.
    return rewardIdx < std::ssize(_relativeChances) ? _relativeChances[rewardIdx] : 0;
}
