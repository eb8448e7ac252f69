/*
 * Fills a pool with copies of a base missile, hands them out to spawn points, and narrows down
 * which of them count as left behind.
 */
#include "run/hostiles/hazards/MissileManager.h"

ENGINE_DESCRIBE(MissileManager, type) {
    type.Field("_baseMissile", &MissileManager::_baseMissile).Field("_poolCount", &MissileManager::_poolCount);
}

void MissileManager::Initialise() {
    AddPool(_missiles);
    for (const Ref<Missile>& missile : SpawnPool<Missile>::MakeMembers(*_baseMissile, _poolCount, &Owner())) {
        missile->Despawn();
    }
}

Ref<Missile> MissileManager::SpawnMissile(const MissileSpawn& point) {
    const Ref<Missile> missile =
        _missiles.NextInactive("MissileManager > Not enough missiles to spawn", eLogLevel::ERROR);
    if (missile) {
        missile->Spawn(point);
    }
    return missile;
}

bool MissileManager::Pool::IsLeftBehind(const Missile& missile, float left) const {
    // The state is tested first, so a missile in flight or exploding is never left behind,
    // wherever it is.
    return missile._pState() == Missile::eState::WAITING_FOR_RANGE && SpawnPool::IsLeftBehind(missile, left);
}
