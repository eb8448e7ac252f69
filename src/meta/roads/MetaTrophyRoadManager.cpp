/*
 * Lays the panels end to end as one line of experience and answers questions about it, mostly by
 * walking from panel 0 and adding up spans. Initialise has to run first: it sorts the panels, has
 * each one add up its span, and fills the plain and looping lists that the lookups share. The
 * walks that count experience step through GetPanelWithinReach, which ends them at a missing panel
 * or at the iteration cap.
 */
#include "meta/roads/MetaTrophyRoadManager.h"

#include "meta/MetaResources.h"
#include "meta/rewards/RewardManager.h"

namespace {

// Looping panels never run out, so a walk that makes no progress, say over spans of 0, needs this
// end.
constexpr int MAX_ITERATIONS = 1000;

bool UnlocksFeature(const RewardDefinition* reward, MetaFeatureManager::EFeatureType featureType) {
    return reward != nullptr && reward->_pRewardItemType() == Rewards::ERewardItemType::FEATURE &&
           reward->_pFeatureType() == featureType;
}

// Without a RewardManager the reward counts as not received.
bool IsReceived(Ref<RewardDefinition> reward) {
    const Ref<RewardManager> rewards = RewardManager::_pInstance();
    return rewards && rewards->IsRewardReceived(reward);
}

} // namespace

void MetaTrophyRoadManager::Initialise() {
    if (_isInitialised) {
        return;
    }
    auto panels = Resources::LoadAll<MetaTrophyRoadPanel>(MetaResources::GAME_DATA_TROPHY_ROAD_PANEL_PATH);
    // Stable, so panels with the same sequence index keep the order in which they were loaded.
    std::ranges::stable_sort(panels, {}, &MetaTrophyRoadPanel::_panelSequenceIndex);
    for (const Ref<MetaTrophyRoadPanel>& panel : panels) {
        panel->Initialise();
        (panel->_loopMarker ? _loopingPanels : _panels).push_back(panel);
    }
    _isInitialised = true;
}

Ref<MetaTrophyRoadPanel> MetaTrophyRoadManager::GetPanelForIndex(int index) {
    if (index < 0) {
        return nullptr;
    }
    if (index < std::ssize(_panels)) {
        return _panels[index];
    }
    // With 10 plain and 3 looping panels, index 14 gives (14 - 10) % 3 = 1, the second looping
    // panel.
    return _loopingPanels.empty() ? nullptr : _loopingPanels[(index - _panels.size()) % _loopingPanels.size()];
}

int MetaTrophyRoadManager::GetStartXPForPanelIndex(int index) {
    // For index 0 this asks for the end of panel -1, where the loop does not run and the sum stays
    // 0.
    return GetEndXPForPanelIndex(index - 1);
}

int MetaTrophyRoadManager::GetEndXPForPanelIndex(int index) {
    int end = 0;
    for (int i = 0; i <= index && GetPanelWithinReach(i); ++i) {
        end += GetPanelForIndex(i)->_pTotalXP();
    }
    return end;
}

int MetaTrophyRoadManager::GetPanelIndexForXP(int xp) {
    int end = 0;
    for (int i = 0; const Ref<MetaTrophyRoadPanel> panel = GetPanelWithinReach(i); ++i) {
        end += panel->_pTotalXP();
        // With spans of 100 and 150, 100 points give panel 0 and 101 give panel 1.
        if (end >= xp) {
            return i;
        }
    }
    Log::Error("[MetaTrophyRoadManager] GetPanelIndexForXP() exceeded max iterations");
    return -1;
}

Ref<RewardDefinition> MetaTrophyRoadManager::GetRewardItemForXP(int xp) {
    int end = 0;
    for (int i = 0; const Ref<MetaTrophyRoadPanel> panel = GetPanelWithinReach(i); ++i) {
        // Passes whole panels first, then goes through the items of the panel that holds the
        // point. With items of 40 and 60, 39 points give the first and 40 the second.
        if (xp >= end + panel->_pTotalXP()) {
            end += panel->_pTotalXP();
            continue;
        }
        for (const Ref<RewardDefinition>& reward : panel->GetRewardsInOrder()) {
            end += reward->_pTRRequiredXP();
            if (xp < end) {
                return reward;
            }
        }
    }
    Log::Error("[MetaTrophyRoadManager] GetRewardItemForXP() exceeded max iterations");
    return nullptr;
}

int MetaTrophyRoadManager::GetLevelForFeature(MetaFeatureManager::EFeatureType featureType) {
    // Searches the items of the plain panels; unlock lines and looping panels are not looked at.
    for (int i = 0; i < std::ssize(_panels); ++i) {
        for (const Ref<RewardDefinition>& item : _panels[i]->_items) {
            if (UnlocksFeature(item, featureType)) {
                return i + 1;
            }
        }
    }
    Log::Error("[MetaTrophyRoadManager] GetLevelForFeature() couldn't find feature: {}", EnumName(featureType));
    return 0;
}

int MetaTrophyRoadManager::ValidateXp(int xpOrig, int& levelUpCount) {
    levelUpCount = 0;
    int granted = 0;
    for (int i = 0; const Ref<MetaTrophyRoadPanel> panel = GetPanelWithinReach(i); ++i) {
        for (const Ref<RewardDefinition>& reward : panel->GetRewardsInOrder()) {
            if (granted >= xpOrig) {
                return xpOrig;
            }
            if (!IsReceived(reward)) {
                return granted + reward->_pTRRequiredXP() / 2;
            }
            granted += reward->_pTRRequiredXP();
            if (reward->_pRewardItemType() == Rewards::ERewardItemType::LEVEL_UP) {
                ++levelUpCount;
            }
        }
    }
    return xpOrig;
}

Ref<MetaTrophyRoadPanel> MetaTrophyRoadManager::GetPanelWithinReach(int index) {
    return index < MAX_ITERATIONS ? GetPanelForIndex(index) : nullptr;
}
