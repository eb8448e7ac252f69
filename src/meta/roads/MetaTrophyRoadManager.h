#pragma once

#include "meta/roads/MetaTrophyRoadPanel.h"

/// The endless road that turns experience into ranks and rewards: the plain panels, then the looping ones for ever.
class MetaTrophyRoadManager {
public:
    static void Initialise();

    /// None below 0, and past the end of a road without looping panels.
    static Ref<MetaTrophyRoadPanel> GetPanelForIndex(int index);
    static int GetStartXPForPanelIndex(int index);
    static int GetEndXPForPanelIndex(int index);
    /// A panel's last point still belongs to it. -1 when the road does not reach that far.
    static int GetPanelIndexForXP(int xp);
    static int GetRankForXP(int xp) { return GetPanelIndexForXP(xp) + 1; }
    static Ref<MetaTrophyRoadPanel> GetPanelForXP(int xp) { return GetPanelForIndex(GetPanelIndexForXP(xp)); }
    /// An item's last point belongs to the next item.
    static Ref<RewardDefinition> GetRewardItemForXP(int xp);
    /// The rank whose panel unlocks the feature; 0 when none does.
    static int GetLevelForFeature(MetaFeatureManager::EFeatureType featureType);
    /// Holds experience to halfway into the first reward not yet received, and counts the level-ups before it.
    static int ValidateXp(int xpOrig, int& levelUpCount);

private:
    /// The panel for a walk along the road; none once the walk must end.
    static Ref<MetaTrophyRoadPanel> GetPanelWithinReach(int index);

    static inline std::vector<Ref<MetaTrophyRoadPanel>> _panels;
    static inline std::vector<Ref<MetaTrophyRoadPanel>> _loopingPanels;
    static inline bool _isInitialised = false;
};
