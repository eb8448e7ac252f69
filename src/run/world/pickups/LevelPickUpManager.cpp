/*
 * Decides which pick-up, if any, appears at a spawn point. Each configured kind has a pool of
 * ready-made members with its own timing. For a point, the manager looks for the first due pool
 * among the mission items and the first among the other kinds, draws between the two if both
 * exist, and spawns from the chosen pool, which then sets when it is next due.
 */
#include "run/world/pickups/LevelPickUpManager.h"

#include "meta/missions/MetaMissionManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "run/GameController.h"
#include "run/world/pickups/LevelPowerUps.h"
#include "run/world/pickups/LevelToken.h"
#include "shell/startup/RunFromMain.h"

namespace {

bool IsAllowedToSpawn(LevelPickUp::eType type) {
    using enum LevelPickUp::eType;
    switch (type) {
    case GADGET:
        return MetaMissionManager::AnyMissionsActiveOfType(MetaMission::eType::COLLECT_X_ZELPHORS);
    case RED_BINDER:
        return MetaMissionManager::AnyMissionsActiveOfType(MetaMission::eType::COLLECT_X_RED_BINDERS);
    case EXPLOSIVE:
        return MetaMissionManager::AnyMissionsActiveOfType(MetaMission::eType::COLLECT_X_EXPLOSIVES);
    case PACKAGE:
        return MetaMissionManager::AnyMissionsActiveOfType(MetaMission::eType::COLLECT_X_PACKAGES2);
    default:
        // GEM, for instance, has no power-up, maps to `NULL_` and passes at once. MAGNET does map
        // to one; the start from main is tested first, so without it the lock is not looked up.
        const MetaPowerUp::EType powerUp = LevelPowerUpBase::PowerUpTypeOf(type);
        return powerUp == MetaPowerUp::EType::NULL_ ||
               (BraskoEngine::RunFromMain::_pDidRunFromMain() && !MetaPowerUpManager::IsPowerUpLocked(powerUp));
    }
}

} // namespace

ENGINE_DESCRIBE(LevelPickUpPool::Settings, type) {
    type.Field("_type", &Settings::_type)
        .Field("_baseObject", &Settings::_baseObject)
        .Field("_poolSize", &Settings::_poolSize)
        .Field("_earliestSpawn", &Settings::_earliestSpawn)
        .Field("_frequency", &Settings::_frequency)
        .Field("_onlyOncePerRun", &Settings::_onlyOncePerRun);
}

LevelPickUpPool::LevelPickUpPool(const Settings& settings)
    : _settings(settings), _allowedToSpawn(IsAllowedToSpawn(settings._type)) {
    LevelPickUp& original = *settings._baseObject;
    for (const Ref<LevelPickUp>& pickUp : MakeMembers(original, settings._poolSize, original.Owner().Parent())) {
        pickUp->Initialise(*this);
    }
}

Ref<LevelPickUp> LevelPickUpPool::Spawn(Vector3 position) {
    const Ref<LevelPickUp> pickUp =
        NextInactive(fmt::format("LevelPickUpPool > Not enough items to spawn. Type: {}", EnumName(_pType())));
    // When no member is free, the times stay as they were, so the pool remains due and can try
    // again at a later point.
    if (pickUp) {
        pickUp->Spawn(position);
        _hasSpawned = true;
        _nextSpawnTime = GameController::_pInstance()->_pTimePlaying() + _settings._frequency;
    }
    return pickUp;
}

void LevelPickUpPool::Reset() {
    // `_allowedToSpawn` is left alone: the answer found at construction holds for later runs of
    // the same pool too.
    SpawnPool::Reset();
    _nextSpawnTime = 0;
    _hasSpawned = false;
}

bool LevelPickUpPool::_pShouldSpawn() const {
    const float time = GameController::_pInstance()->_pTimePlaying();
    const bool isUsedUp = _settings._onlyOncePerRun && _hasSpawned;
    // With an earliest spawn of 30 and a frequency of 20, the first pick-up can come from 30
    // seconds of play on. If it comes at 34, the next is due from 54.
    return _allowedToSpawn && !isUsedUp && time >= _settings._earliestSpawn && time >= _nextSpawnTime;
}

ENGINE_DESCRIBE(LevelPickUpManager, type) {
    type.Field("_pickUpPoolSettings", &LevelPickUpManager::_pickUpPoolSettings)
        .Field("_missionPickUpSpawnRelativeChance", &LevelPickUpManager::_missionPickUpSpawnRelativeChance)
        .Field("_otherPickUpSpawnRelativeChance", &LevelPickUpManager::_otherPickUpSpawnRelativeChance);
}

void LevelPickUpManager::Initialise() {
    for (const LevelPickUpPool::Settings& settings : _pickUpPoolSettings) {
        // The members keep a pointer to their pool, so a pool must not move once it is built. A
        // deque leaves its elements in place when it grows at the end, where a vector could
        // relocate them.
        AddPool(_pickUpPools.emplace_back(settings));
    }
}

void LevelPickUpManager::Reset() {
    SpawnManager::Reset();
    // This is static and would otherwise carry the last run's heroine into the next.
    LevelToken::_collectedKyrel = nullptr;
}

void LevelPickUpManager::SpawnAt(LevelPickUpSpawn& point) {
    LevelPickUpPool* mission = FirstDuePool(point, true);
    LevelPickUpPool* other = FirstDuePool(point, false);
    LevelPickUpPool* chosen = mission != nullptr ? mission : other;
    if (mission != nullptr && other != nullptr) {
        // Only the ratio of the chances matters. With 3 and 1 the draw lies between 0 and 4, and
        // the mission item wins up to 3. With a single candidate there is no draw.
        const float drawn = Random::Range(0.0f, _missionPickUpSpawnRelativeChance + _otherPickUpSpawnRelativeChance);
        chosen = drawn <= _missionPickUpSpawnRelativeChance ? mission : other;
    }
    if (chosen != nullptr) {
        chosen->Spawn(point.GetTransform().Position());
    }
}

// Pools are searched in the order of the settings, so the earlier of two due pools wins. The later
// one gets its turn while the earlier waits out its frequency.
LevelPickUpPool* LevelPickUpManager::FirstDuePool(const LevelPickUpSpawn& point, bool isMissionItem) {
    for (LevelPickUpPool& pool : _pickUpPools) {
        const bool isOfKind = LevelPickUp::IsMissionPickUpType(pool._pType()) == isMissionItem;
        if (isOfKind && pool._pShouldSpawn() && point.CanSpawnType(pool._pType())) {
            return &pool;
        }
    }
    return nullptr;
}
