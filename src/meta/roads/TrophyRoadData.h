#pragma once

#include "meta/rewards/RewardDefinition.h"

/// The thresholds of the best-score road.
class TrophyRoadData : public Record {
    ENGINE_TYPE(TrophyRoadData, Record)

public:
    /// A score to beat and the reward for it.
    struct SlotData {
        ENGINE_STRUCT(SlotData)

        int _score = 0;
        Ref<RewardDefinition> _reward;
    };

    const std::vector<SlotData>& _pSlots() const { return _slots; }

private:
    std::vector<SlotData> _slots;
};
