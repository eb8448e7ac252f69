/*
 * Joins the boost records with their saved counts in one static map keyed by type. Initialise must
 * fill it first, since until then every type is logged as unexpected. Gains and uses both pass
 * through _AddBoostCount to SetBoostCount, which alone changes a count and writes it to the store.
 */
#include "meta/boosts/MetaBoostManager.h"

#include "engine/storage/Store.h"
#include "meta/MetaResources.h"

void MetaBoostManager::Initialise() {
    _boosts = Resources::LoadAll<MetaBoost>(MetaResources::GAME_DATA_BOOSTS_PATH);
    LoadBoostStates();
}

Ref<MetaBoost> MetaBoostManager::GetBoost(MetaBoost::EType type) {
    const BoostState* state = GetBoostState(type);
    return state != nullptr ? state->boost : nullptr;
}

int MetaBoostManager::GetBoostCount(MetaBoost::EType type) {
    const BoostState* state = GetBoostState(type);
    return state != nullptr ? state->count : 0;
}

void MetaBoostManager::GainBoost(MetaBoost::EType type, int count) {
    _AddBoostCount(type, count);
}

void MetaBoostManager::UseBoost(MetaBoost::EType type) {
    _AddBoostCount(type, -1);
}

void MetaBoostManager::SetBoostCount(MetaBoost::EType type, int newCount) {
    BoostState* state = GetBoostState(type);
    if (state != nullptr && state->count != newCount) {
        state->count = newCount;
        Store::SetInt(GetBoostCountSaveDataKey(type), newCount);
    }
}

// The key holds the enum's number, as in MBM_BC1 for HELICOPTER, so reordering the types would
// give saved counts to other boosts.
std::string MetaBoostManager::GetBoostCountSaveDataKey(MetaBoost::EType type) {
    return fmt::format("MBM_BC{}", static_cast<int>(type));
}

void MetaBoostManager::LoadBoostStates() {
    _boostStates.clear();
    for (const Ref<MetaBoost>& boost : _boosts) {
        const BoostState state{boost, Store::GetInt(GetBoostCountSaveDataKey(boost->_pType()))};
        // emplace keeps the entry already there, so the first record of a type wins.
        if (!_boostStates.emplace(boost->_pType(), state).second) {
            Log::Error("[MetaBoostManager] LoadBoostStates: Ignoring {}, a second record of type {}", boost->Name(),
                       EnumName(boost->_pType()));
        }
    }
}

// The pointer leads into the map and holds until LoadBoostStates clears it.
MetaBoostManager::BoostState* MetaBoostManager::GetBoostState(MetaBoost::EType type) {
    const auto found = _boostStates.find(type);
    if (found == _boostStates.end()) {
        Log::Error("[MetaBoostManager] GetBoostState: Unexpected type: {}", EnumName(type));
        return nullptr;
    }
    return &found->second;
}

void MetaBoostManager::_AddBoostCount(MetaBoost::EType type, int delta) {
    const BoostState* state = GetBoostState(type);
    if (state == nullptr) {
        return;
    }
    const int newCount = state->count + delta;
    if (newCount < 0) {
        Log::Error("[MetaBoostManager] _AddBoostCount: Negative newCount: {}", EnumName(type));
    }
    // Using a boost at count 0 gives -1, which is logged and raised to 0; SetBoostCount then sees
    // no change and writes nothing.
    SetBoostCount(type, std::max(newCount, 0));
}
