/*
 * Describes a panel's fields to the engine and works out its span of experience from the ordered
 * list of its rewards.
 */
#include "meta/roads/MetaTrophyRoadPanel.h"

ENGINE_DESCRIBE(MetaTrophyRoadPanel, type) {
    type.Field("_panelSequenceIndex", &MetaTrophyRoadPanel::_panelSequenceIndex)
        .Field("_loopMarker", &MetaTrophyRoadPanel::_loopMarker)
        .Field("_environment", &MetaTrophyRoadPanel::_environment)
        .Field("_imageGroup", &MetaTrophyRoadPanel::_imageGroup)
        .Field("_items", &MetaTrophyRoadPanel::_items)
        .Field("_unlockLine", &MetaTrophyRoadPanel::_unlockLine)
        .Field("_additionalHealth", &MetaTrophyRoadPanel::_additionalHealth)
        .Field("_maximumHealth", &MetaTrophyRoadPanel::_maximumHealth);
}

void MetaTrophyRoadPanel::Initialise() {
    // Starting from 0 keeps a second call from doubling the span. Items of 40 and 60 with an
    // unlock line of 50 give 150.
    _totalXP = 0;
    for (const Ref<RewardDefinition>& reward : GetRewardsInOrder()) {
        _totalXP += reward->_pTRRequiredXP();
    }
}

std::vector<Ref<RewardDefinition>> MetaTrophyRoadPanel::GetRewardsInOrder() const {
    std::vector<Ref<RewardDefinition>> rewards = _items;
    rewards.push_back(_unlockLine);
    // Callers use the pointers unchecked, so empty entries must go.
    std::erase(rewards, nullptr);
    return rewards;
}
