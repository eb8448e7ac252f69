/*
 * Joins each power-up record to the level stored for its type, and answers and changes levels
 * through that one map. `Initialise` has to run first: until then the map is empty, and a lookup
 * logs an error and finds nothing. `UnlockPowerUp` takes a level from 0 to 1 and `LevelUpPowerUp`
 * takes it on from there. Both go through `SetPowerUpLevel`, so that memory and `Store` agree.
 */
#include "meta/powerups/MetaPowerUpManager.h"

#include "engine/storage/Store.h"
#include "meta/MetaResources.h"

void MetaPowerUpManager::Initialise() {
    _powerUps = Resources::LoadAll<MetaPowerUp>(MetaResources::GAME_DATA_POWER_UPS_PATH);
    LoadPowerUpStates();
}

Ref<MetaPowerUp> MetaPowerUpManager::GetPowerUp(MetaPowerUp::EType type) {
    const PowerUpState* state = GetPowerUpState(type);
    return state != nullptr ? state->powerUp : nullptr;
}

bool MetaPowerUpManager::IsPowerUpLocked(MetaPowerUp::EType type) {
    const PowerUpState* state = GetPowerUpState(type);
    return state != nullptr && state->level <= 0;
}

// An unknown type gives 0, the same as a locked one.
int MetaPowerUpManager::GetPowerUpLevel(MetaPowerUp::EType type) {
    const PowerUpState* state = GetPowerUpState(type);
    return state != nullptr ? state->level : 0;
}

// A locked one has level 0, which `GetDurationAtLevel` logs as too low and answers with 0.
float MetaPowerUpManager::GetPowerUpDuration(MetaPowerUp::EType type) {
    const PowerUpState* state = GetPowerUpState(type);
    return state != nullptr ? state->powerUp->GetDurationAtLevel(state->level) : 0;
}

bool MetaPowerUpManager::CanLevelUpPowerUp(MetaPowerUp::EType type) {
    const PowerUpState* state = GetPowerUpState(type);
    return state != nullptr && state->level < state->powerUp->_pLevelMax();
}

bool MetaPowerUpManager::IsAnyPowerUpUnlockable() {
    return std::ranges::any_of(_powerUps, IsPowerUpLocked, &MetaPowerUp::_pType);
}

// A locked power-up counts here as well, if its maximum is above 0.
bool MetaPowerUpManager::IsAnyPowerUpUpgradable() {
    return std::ranges::any_of(_powerUps, CanLevelUpPowerUp, &MetaPowerUp::_pType);
}

void MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType type) {
    PowerUpState* state = GetPowerUpState(type);
    if (state == nullptr) {
        return;
    }
    if (state->level > 0) {
        Log::Error("[MetaPowerUpManager] _UnlockPowerUp: Power up is already unlocked: {}", EnumName(type));
        return;
    }
    SetPowerUpLevel(*state, 1);
    // Raised after the level is set, so listeners read 1.
    _OnPowerUpUnlocked.Raise(type);
}

void MetaPowerUpManager::LevelUpPowerUp(MetaPowerUp::EType type) {
    PowerUpState* state = GetPowerUpState(type);
    if (state == nullptr) {
        return;
    }
    if (state->level <= 0) {
        Log::Error("[MetaPowerUpManager] _LevelUpPowerUp: Power up is locked: {}", EnumName(type));
    } else if (state->level >= state->powerUp->_pLevelMax()) {
        Log::Error("[MetaPowerUpManager] _LevelUpPowerUp: Power up level is at max: {}", EnumName(type));
    } else {
        SetPowerUpLevel(*state, state->level + 1);
        _OnPowerUpUpgraded.Raise(type);
    }
}

void MetaPowerUpManager::LoadPowerUpStates() {
    _powerUpStates.clear();
    for (const Ref<MetaPowerUp>& powerUp : _powerUps) {
        const int level = Store::GetInt(GetPowerUpLevelSaveDataKey(powerUp->_pType()));
        // `emplace` keeps the first record of a type and drops later ones.
        _powerUpStates.emplace(powerUp->_pType(), PowerUpState{powerUp, level});
    }
}

// The pointer leads into the map and is good until `LoadPowerUpStates` clears it.
MetaPowerUpManager::PowerUpState* MetaPowerUpManager::GetPowerUpState(MetaPowerUp::EType type) {
    const auto found = _powerUpStates.find(type);
    if (found == _powerUpStates.end()) {
        Log::Error("[MetaPowerUpManager] GetPowerUpState: Unexpected type: {}", EnumName(type));
        return nullptr;
    }
    return &found->second;
}

void MetaPowerUpManager::SetPowerUpLevel(PowerUpState& state, int newLevel) {
    state.level = newLevel;
    Store::SetInt(GetPowerUpLevelSaveDataKey(state.powerUp->_pType()), newLevel);
}

std::string MetaPowerUpManager::GetPowerUpLevelSaveDataKey(MetaPowerUp::EType type) {
    // The enum's number is part of the key: HELICOPTER is 1 and gives MPUM_PUL1. Reordering
    // `EType` would hand saved levels to other power-ups.
    return fmt::format("MPUM_PUL{}", static_cast<int>(type));
}
