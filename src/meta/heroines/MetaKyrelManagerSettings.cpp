/*
 * Registers the shared settings under string names, pairing each name with a member, so that the
 * engine's type description can reach the private fields.
 */
#include "meta/heroines/MetaKyrelManagerSettings.h"

#include "meta/rewards/RewardSet.h"

ENGINE_DESCRIBE(MetaKyrelManagerSettings, type) {
    type.Field("_kyrelBriefcaseRewardSet", &MetaKyrelManagerSettings::_kyrelBriefcaseRewardSet)
        .Field("_kyrelRankMaxNormal", &MetaKyrelManagerSettings::_kyrelRankMaxNormal)
        .Field("_kyrelRankMaxExtra", &MetaKyrelManagerSettings::_kyrelRankMaxExtra)
        .Field("_extraKyrelRanksCosts", &MetaKyrelManagerSettings::_extraKyrelRanksCosts);
}
