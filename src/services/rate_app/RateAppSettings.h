#pragma once

#include "meta/rewards/RewardDefinition.h"

/// How often the game asks for a rating, and what each answer earns.
class RateAppSettings : public Record {
    ENGINE_TYPE(RateAppSettings, Record)

public:
    /// The player level from which a rank-up leads to the question.
    int _pTrophyRoadRankMin() const { return _trophyRoadRankMin; }
    int _pDaysBetweenPopups() const { return _daysBetweenPopups; }
    int _pPopupsPerYear() const { return _popupsPerYear; }
    Ref<RewardDefinition> _pNotEnjoyReward() const { return _notEnjoyReward; }
    Ref<RewardDefinition> _pNotRateReward() const { return _notRateReward; }
    Ref<RewardDefinition> _pDidRateReward() const { return _didRateReward; }

private:
    int _trophyRoadRankMin = 0;
    int _daysBetweenPopups = 0;
    int _popupsPerYear = 0;
    Ref<RewardDefinition> _notEnjoyReward;
    Ref<RewardDefinition> _notRateReward;
    Ref<RewardDefinition> _didRateReward;
};
