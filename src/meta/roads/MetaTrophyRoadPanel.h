#pragma once

#include "frontend/trophy_road/TrophyRoadImageGroup.h"
#include "meta/rewards/RewardDefinition.h"
#include "run/world/EnvironmentType.h"

/// One rank of the trophy road: its rewards in order, the line that closes it, and how tough enemies are meanwhile.
class MetaTrophyRoadPanel : public Record {
    ENGINE_TYPE(MetaTrophyRoadPanel, Record)

public:
    /// Adds up the spans.
    void Initialise();
    int _pTotalXP() const { return _totalXP; }
    /// The items, then the unlock line.
    std::vector<Ref<RewardDefinition>> GetRewardsInOrder() const;

    int _panelSequenceIndex = 0;
    /// The panel belongs to the part of the road that repeats for ever.
    bool _loopMarker = false;
    eEnvironmentType _environment = eEnvironmentType::GERMANY_DAY;
    eTrophyRoadImageGroup _imageGroup = eTrophyRoadImageGroup::GERMANY_EXPLOSION;
    std::vector<Ref<RewardDefinition>> _items;
    Ref<RewardDefinition> _unlockLine;
    float _additionalHealth = 0;
    float _maximumHealth = 3;

private:
    int _totalXP = 0;
};
