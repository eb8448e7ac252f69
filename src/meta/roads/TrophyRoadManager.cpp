/*
 * Derives the state of each slot from the best score and the claimed flags in the store, and gives
 * out a slot's reward on request. startInitialising runs Init, which copies the slots from the
 * loaded record and lets InitSlotStates work out their states. Later changes go through
 * SetSlotState, which keeps the stored flag in step and raises the event.
 */
#include "meta/roads/TrophyRoadManager.h"

#include "engine/storage/Store.h"
#include "meta/rewards/RewardManager.h"
#include "run/score/ScoreManager.h"

namespace {

using eState = MetaMission::eState;

// The key holds the slot's position, so reordering the slots in the record would hand a claimed
// flag to another threshold.
std::string GetClaimedKey(int slotIdx) {
    return fmt::format("TRM_SRC_{}", slotIdx);
}

} // namespace

ENGINE_DESCRIBE(TrophyRoadManager, type) {}

void TrophyRoadManager::Init() {
    _trophyRoadData = Resources::Load<TrophyRoadData>("TrophyRoadData");
    // The new entries start at NULL_, so InitSlotStates raises the event once for each slot.
    _slotStates.clear();
    for (const TrophyRoadData::SlotData& slot : _pSlots()) {
        _slotStates.push_back({slot});
    }
    InitSlotStates();
}

eState TrophyRoadManager::GetSlotState(int slotIdx) const {
    return CheckSlotIndex("GetSlotState", slotIdx) ? _slotStates[slotIdx].state : eState::NULL_;
}

void TrophyRoadManager::SetSlotState(int slotIdx, eState newState) {
    // An index out of range throws here, whereas GetSlotState logs it and returns NULL_.
    eState& state = _slotStates.at(slotIdx).state;
    if (newState == state) {
        return;
    }
    if (state == eState::CLAIMED) {
        Store::DeleteKey(GetClaimedKey(slotIdx));
    }
    state = newState;
    if (newState == eState::CLAIMED) {
        Store::SetInt(GetClaimedKey(slotIdx), 1);
    }
    _OnSlotStateChanged.Raise(slotIdx);
}

void TrophyRoadManager::InitSlotStates() {
    const int bestScore = ScoreManager::_pBestScore();
    const int nextIdx = FindNextSlot(bestScore);
    for (int i = 0; i < std::ssize(_slotStates); ++i) {
        // A score equal to the best is not beaten yet. With thresholds 100, 200 and 300 and a best
        // of 200, slot 0 is claimable or claimed, slot 1 is in progress and slot 2 is ready.
        if (_slotStates[i].slot._score < bestScore) {
            SetSlotState(i, Store::GetInt(GetClaimedKey(i)) != 0 ? eState::CLAIMED : eState::CLAIMABLE);
        } else {
            SetSlotState(i, i == nextIdx ? eState::IN_PROGRESS : eState::READY);
        }
    }
}

void TrophyRoadManager::ClaimReward(int slotIdx) {
    if (!CheckSlotIndex("ClaimReward", slotIdx)) {
        return;
    }
    const auto& [slot, state] = _slotStates[slotIdx];
    // A second claim finds CLAIMED here and gives nothing.
    if (state != eState::CLAIMABLE) {
        Log::Error("[TrophyRoadManager] ClaimReward: Unexpected slot state: slotIdx={}, state={}", slotIdx,
                   EnumName(state));
    } else if (!slot._reward) {
        Log::Error("[TrophyRoadManager] ClaimReward: No reward for slot: {}", slotIdx);
    } else {
        RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::TROPHY_ROAD, slot._reward->_pRewardId());
        SetSlotState(slotIdx, eState::CLAIMED);
    }
}

void TrophyRoadManager::OnCreate() {
    // The first instance stays; a later one destroys its owner and skips the base set-up.
    if (_instance) {
        Destroy(&Owner());
        return;
    }
    _instance = this;
    InitialisationObject::OnCreate();
}

void TrophyRoadManager::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    Init();
    _currentState = InitialisationState::FINISHED;
}

bool TrophyRoadManager::CheckSlotIndex(std::string_view operation, int slotIdx) const {
    const bool isValid = slotIdx >= 0 && slotIdx < std::ssize(_slotStates);
    if (!isValid) {
        Log::Error("[TrophyRoadManager] {}: Invalid slot idx: {}", operation, slotIdx);
    }
    return isValid;
}

int TrophyRoadManager::FindNextSlot(int bestScore) const {
    int nextIdx = -1;
    for (int i = 0; i < std::ssize(_slotStates); ++i) {
        const int score = _slotStates[i].slot._score;
        // The slots need not be sorted by score; of equal scores the lower index wins.
        if (score >= bestScore && (nextIdx < 0 || score < _slotStates[nextIdx].slot._score)) {
            nextIdx = i;
        }
    }
    return nextIdx;
}
