/*
 * Keeps one pool for each entry in the settings, fills the accepted spawn points from them and
 * searches them for the heroine's target. A point passes Accepts first, then SpawnAt finds the
 * pool of its type. The target search hands one running best through all the pools in turn, so
 * they compete with each other. Initialise must build the pools before either can find anything.
 */
#include "run/hostiles/destructables/DestructableManager.h"

#include "meta/missions/MetaMissionManager.h"
#include "run/world/DifficultyController.h"

namespace {

// A mission of another kind matches none of the three cases, so it keeps barrels, cameras and
// ammunition dumps all out of the level. A type outside the three is let through.
bool IsWantedBy(const MetaMission& mission, Destructable::eType type) {
    switch (type) {
    case Destructable::eType::BARREL:
        return mission._pType() == MetaMission::eType::DESTROY_X_BARRELS;
    case Destructable::eType::CCTV:
        return mission._pType() == MetaMission::eType::DESTROY_X_CAMERAS;
    case Destructable::eType::AMMO_DUMP:
        return mission._pType() == MetaMission::eType::DESTROY_X_CRATES;
    default:
        return true;
    }
}

} // namespace

ENGINE_DESCRIBE(DestructableSpawn, type) {
    type.Field("_type", &DestructableSpawn::_type)
        .Field("_targetPriority", &DestructableSpawn::_targetPriority)
        .Field("_requiredDifficultyLevel", &DestructableSpawn::_requiredDifficultyLevel);
}

ENGINE_DESCRIBE(DestructablePool::Settings, type) {
    type.Field("_type", &Settings::_type)
        .Field("_baseObject", &Settings::_baseObject)
        .Field("_poolSize", &Settings::_poolSize);
}

ENGINE_DESCRIBE(DestructableManager, type) {
    type.Field("_poolSettings", &DestructableManager::_poolSettings);
}

DestructablePool::DestructablePool(const Settings& settings) : _type(settings._type) {
    Destructable& original = *settings._baseObject;
    for (const Ref<Destructable>& member : MakeMembers(original, settings._poolSize, original.Owner().Parent())) {
        // Each member keeps a pointer to this pool, so the pool must not be moved or copied
        // afterwards.
        member->Initialise(*this);
    }
}

Ref<Destructable> DestructablePool::Spawn(Vector3 position, Quaternion rotation, int targetPriority) {
    const Ref<Destructable> member =
        NextInactive("DestructablePool > Not enough items to spawn. Type: " + EnumName(_type));
    // With every member in use there is nothing to spawn, and the caller gets null.
    if (member) {
        member->Spawn(position, rotation, targetPriority);
    }
    return member;
}

bool DestructablePool::IsLeftBehind(const Destructable& member, float left) const {
    return !member._pIsDestroyed() && SpawnPool::IsLeftBehind(member, left);
}

void DestructablePool::GetBetterPlayerTarget(Ref<Destructable>& best, float& bestSqrDistance) const {
    for (const Ref<Destructable>& member : _pActive()) {
        // A best of priority 2 is not replaced by a member of priority 1, however near it is.
        // Another of priority 2 still has to be nearer.
        if (!member->_pTargetable() || (best && member->_pTargetPriority() < best->_pTargetPriority())) {
            continue;
        }
        const std::optional<float> sqrDistance = Target::SqrDistanceAheadOfPlayer(member->GetTransform().Position());
        // No distance means that the member is no candidate. Squares compare in the same order as
        // distances: 64 beats 100, as 8 beats 10.
        if (sqrDistance && *sqrDistance < bestSqrDistance) {
            best = member;
            bestSqrDistance = *sqrDistance;
        }
    }
}

void DestructableManager::Initialise() {
    for (const DestructablePool::Settings& settings : _poolSettings) {
        // A deque does not move its elements as it grows at the end, so the pointers that members
        // and manager hold to a pool stay good.
        AddPool(_destructablePools.emplace_back(settings));
    }
}

bool DestructableManager::Accepts(const DestructableSpawn& point) const {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    // Without an active mission every type is wanted, and the difficulty level alone decides.
    return (!mission || IsWantedBy(*mission, point._type)) &&
           DifficultyController::IsDifficultyLevelReached(point._requiredDifficultyLevel);
}

void DestructableManager::SpawnAt(DestructableSpawn& point) {
    for (DestructablePool& pool : _destructablePools) {
        if (pool._pType() == point._type) {
            pool.Spawn(point.GetTransform().Position(), point.GetTransform().Rotation(), point._targetPriority);
            // The search ends at the first pool of the type, even when that pool is used up and
            // the point stays empty.
            return;
        }
    }
}

Ref<Destructable> DestructableManager::GetBestPlayerTarget() const {
    Ref<Destructable> best;
    // Starts at the largest value, so the first target with a distance is taken.
    float bestSqrDistance = Math::LARGEST;
    for (const DestructablePool& pool : _destructablePools) {
        pool.GetBetterPlayerTarget(best, bestSqrDistance);
    }
    return best;
}
