#pragma once

#include "meta/missions/MetaMission.h"
#include "meta/roads/TrophyRoadData.h"
#include "shell/startup/InitialisationObject.h"

/// The best-score road: a start-up job that knows which thresholds are beaten and which of them are claimed.
class TrophyRoadManager : public InitialisationObject {
    ENGINE_TYPE(TrophyRoadManager, InitialisationObject)

public:
    static inline Event<int> _OnSlotStateChanged;

    static Ref<TrophyRoadManager> _pInstance() { return _instance; }

    void Init();
    const std::vector<TrophyRoadData::SlotData>& _pSlots() const { return _trophyRoadData->_pSlots(); }
    /// The next threshold ahead is IN_PROGRESS, and those after it are READY.
    MetaMission::eState GetSlotState(int slotIdx) const;
    void SetSlotState(int slotIdx, MetaMission::eState newState);
    /// Brings every slot up to date with the best score.
    void InitSlotStates();
    void ClaimReward(int slotIdx);

private:
    /// One threshold and how far the player has come with it.
    struct SlotState {
        TrophyRoadData::SlotData slot;
        MetaMission::eState state = MetaMission::eState::NULL_;
    };

    void OnCreate() override;
    void startInitialising() override;

    bool CheckSlotIndex(std::string_view operation, int slotIdx) const;
    /// The lowest threshold that the score has not beaten; -1 when all are.
    int FindNextSlot(int bestScore) const;

    static inline Ref<TrophyRoadManager> _instance;

    Ref<TrophyRoadData> _trophyRoadData;
    std::vector<SlotState> _slotStates;
};
