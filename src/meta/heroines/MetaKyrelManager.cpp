/*
 * Keeps the roster of heroines and remembers which of them is active. `Initialise` must come
 * first: it loads the settings and the roster, lets each heroine restore her progress, picks the
 * active one and subscribes to the mission manager. After that, claimed missions can lead to
 * `RankUpActiveKyrel`, and purchases go through `TryUnlockActiveKyrel`. Both hand the change to
 * the heroine herself, and the two `On...` methods turn her reports into events. All state is
 * static, so the callbacks need no instance.
 */
#include "meta/heroines/MetaKyrelManager.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/storage/Store.h"
#include "meta/MetaResources.h"
#include "meta/SavedRecord.h"
#include "meta/heroines/MetaKyrelManagerSettings.h"
#include "meta/missions/MetaMissionManager.h"
#include "shell/state/GameStateController.h"

void MetaKyrelManager::Initialise() {
    // A second pass would replace the roster with fresh copies and subscribe the mission handler
    // again.
    if (_isInitialised) {
        return;
    }
    _settings = Resources::Load<MetaKyrelManagerSettings>("MetaKyrelManagerSettings");
    _metaKyrels = MetaResources::LoadCopies<MetaKyrel>(MetaResources::GAME_DATA_KYRELS_PATH);
    // This must precede the choice below, because `GetFirstUnlockedKyrel` reads the lock that each
    // heroine restores here.
    for (const Ref<MetaKyrel>& kyrel : _metaKyrels) {
        kyrel->Initialise();
    }
    Log::Info("MetaKyrelManager> Loaded {} kyrels", _metaKyrels.size());

    const Ref<MetaKyrel> saved = LoadActiveKyrel();
    // The saved choice wins even if she is locked; only the fallback looks at the lock. When both
    // are null, no heroine becomes active and nothing is saved.
    if (const Ref<MetaKyrel> kyrel = saved ? saved : GetFirstUnlockedKyrel()) {
        SetActiveKyrel(kyrel);
    }
    MetaMissionManager::_OnAllActiveMissionsClaimed.Subscribe(&OnAllActiveMissionsClaimed);
    _isInitialised = true;
}

Ref<MetaKyrel> MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType type) {
    const auto found = std::ranges::find_if(_metaKyrels, [type](MetaKyrel* kyrel) { return kyrel->_pType() == type; });
    return found != _metaKyrels.end() ? *found : nullptr;
}

// `kyrel` must not be null, since `Save` reads her type at once.
void MetaKyrelManager::SetActiveKyrel(Ref<MetaKyrel> kyrel) {
    _activeKyrel = kyrel;
    Save();
}

Ref<RewardSet> MetaKyrelManager::_pKyrelBriefcaseRewardSet() {
    return _settings ? _settings->_pKyrelBriefcaseRewardSet() : nullptr;
}

int MetaKyrelManager::_pKyrelRankMaxNormal() {
    return _settings ? _settings->_pKyrelRankMaxNormal() : -1;
}

int MetaKyrelManager::_pKyrelRankMaxExtra() {
    return _settings ? _settings->_pKyrelRankMaxExtra() : -1;
}

bool MetaKyrelManager::TryGetExtraRanksCost(PurchaseCost::EType costType, PurchaseCost& costOut) {
    // Clearing the result first means that a failed search cannot leave the caller with an old
    // price.
    costOut = PurchaseCost::NULL_;
    if (!_settings) {
        return false;
    }
    for (const PurchaseCost& cost : _settings->_pExtraKyrelRanksCosts()) {
        if (cost._pType() == costType) {
            costOut = cost;
            return true;
        }
    }
    return false;
}

void MetaKyrelManager::RankUpActiveKyrel() {
    if (!_activeKyrel) {
        Log::Error("[MetaKyrelManager] RankUpActiveKyrel: No active kyrel");
    } else if (_activeKyrel->_pIsLocked()) {
        Log::Error("[MetaKyrelManager] RankUpActiveKyrel: Active kyrel is locked");
    } else {
        _activeKyrel->RankUp(1);
    }
}

// With a price of 500 gems, a balance of 300 gives false and spends 0, while a balance of 500
// gives true and sets `currencySpent` to 500.
bool MetaKyrelManager::TryUnlockActiveKyrel(MetaKyrel::EUnlockType tryUnlockType, int currencyBalance,
                                            int& currencySpent) {
    currencySpent = 0;
    if (!_activeKyrel) {
        Log::Error("[MetaKyrelManager] TryUnlockActiveKyrel: No active kyrel");
        return false;
    }
    if (!_activeKyrel->_pIsLocked()) {
        Log::Error("[MetaKyrelManager] TryUnlockActiveKyrel: Kyrel already unlocked: {}",
                   EnumName(_activeKyrel->_pType()));
        return false;
    }
    int cost = 0;
    const MetaKyrel::EUnlockType unlockType = _activeKyrel->GetUnlockTypeAndCost(cost);
    // The balance is in the currency that the caller tried. Without this check, 500 coins could
    // pay a price of 50 gems.
    if (unlockType != tryUnlockType) {
        Log::Error("[MetaKyrelManager] TryUnlockActiveKyrel: Unexpected kyrel unlock type: {}", EnumName(unlockType));
        return false;
    }
    if (currencyBalance < cost) {
        return false;
    }
    currencySpent = cost;
    _activeKyrel->Unlock(unlockType, cost);
    return true;
}

void MetaKyrelManager::Save() {
    // Doubled braces are how fmt writes a single one, so for MIRSK the text is {"ActiveKyrel":1}.
    const std::string text = fmt::format(R"({{"ActiveKyrel":{}}})", static_cast<int>(_activeKyrel->_pType()));
    Store::SetString(_pPrefsSaveString(), text);
    Log::Info("MetaKyrelManager > Save pref: {}    JSON: {}", _pPrefsSaveString(), text);
}

void MetaKyrelManager::SaveAllKyrels() {
    for (const Ref<MetaKyrel>& kyrel : _metaKyrels) {
        kyrel->Save();
    }
}

void MetaKyrelManager::AddDebugMenu() {
    const auto page = std::make_shared<BraskoDebugMenu>("KYRELS");
    page->AddButton("UNLOCK ALL", [] {
        for (const Ref<MetaKyrel>& kyrel : _metaKyrels) {
            kyrel->Unlock(MetaKyrel::EUnlockType::NULL_, 0);
        }
    });
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
}

void MetaKyrelManager::OnKyrelUnlocked(const MetaKyrel& kyrel) {
    _OnKyrelUnlocked.Raise(kyrel._pType());
    // Compares addresses, not types: the heroine must be the very object that `_activeKyrel`
    // points to. Listeners to the general event hear first.
    if (&kyrel == _activeKyrel) {
        _OnActiveKyrelUnlocked.Raise();
    }
}

void MetaKyrelManager::OnKyrelRankedUp(const MetaKyrel& kyrel) {
    _OnKyrelRankedUp.Raise(kyrel._pType());
    if (&kyrel == _activeKyrel) {
        _OnActiveKyrelRankedUp.Raise();
    }
}

Ref<MetaKyrel> MetaKyrelManager::LoadActiveKyrel() {
    auto type = MetaKyrel::eType::NONE;
    const SavedRecord::eRead read = SavedRecord::Read(_pPrefsSaveString(), [&type](SavedRecord& saved) {
        type = static_cast<MetaKyrel::eType>(saved.GetInt("ActiveKyrel", 0));
    });
    // Absent and damaged records end alike. Null sends `Initialise` to the first unlocked heroine,
    // and `SetActiveKyrel` then saves her under the same key.
    if (read != SavedRecord::eRead::SOUND) {
        return nullptr;
    }
    Log::Info("MetaKyrelManager > Load pref: {}    JSON: {}", _pPrefsSaveString(),
              Store::GetString(_pPrefsSaveString()));
    // A saved number that no heroine in the roster has also gives null, and so the same fallback.
    return GetKyrelFromType(type);
}

Ref<MetaKyrel> MetaKyrelManager::GetFirstUnlockedKyrel() {
    // The projection calls `_pIsLocked` on each entry, so this finds the first heroine, in roster
    // order, for whom it is false.
    const auto found = std::ranges::find(_metaKyrels, false, &MetaKyrel::_pIsLocked);
    return found != _metaKyrels.end() ? *found : nullptr;
}

void MetaKyrelManager::OnAllActiveMissionsClaimed() {
    using eGameState = GameStateController::eGameState;
    const eGameState state = GameStateController::_pGameState();
    // In any other state the rank-up is dropped, not postponed.
    if (state != eGameState::HQ && state != eGameState::MISSION_SUCCESS) {
        Log::Error("[MetaKyrelManager] OnAllActiveMissionsComplete: Unexpected game state: {}", EnumName(state));
    } else if (MetaMissionManager::GetMissionProgressToLevelUp() == 0) {
        RankUpActiveKyrel();
    }
}
