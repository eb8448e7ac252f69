#pragma once

#include "meta/economy/PurchaseCost.h"

class RewardSet;

/// The tuning that all heroines share: the rank caps, the price of extra ranks and the rank-up briefcase.
class MetaKyrelManagerSettings : public Record {
    ENGINE_TYPE(MetaKyrelManagerSettings, Record)

public:
    Ref<RewardSet> _pKyrelBriefcaseRewardSet() const { return _kyrelBriefcaseRewardSet; }
    int _pKyrelRankMaxNormal() const { return _kyrelRankMaxNormal; }
    int _pKyrelRankMaxExtra() const { return _kyrelRankMaxExtra; }
    const std::vector<PurchaseCost>& _pExtraKyrelRanksCosts() const { return _extraKyrelRanksCosts; }

private:
    Ref<RewardSet> _kyrelBriefcaseRewardSet;
    int _kyrelRankMaxNormal = 0;
    int _kyrelRankMaxExtra = 0;
    std::vector<PurchaseCost> _extraKyrelRanksCosts;
};
