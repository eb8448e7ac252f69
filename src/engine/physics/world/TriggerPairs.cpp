/*
 * Compares the pairs that overlap now with those known from the last update, and tells both
 * objects of a pair that it began, goes on or has ended. Both maps are members because `Forget`
 * may run from a callback in the middle of `Update`, and must reach the pairs still waiting there.
 */
#include "engine/physics/world/TriggerPairs.h"

#include "engine/physics/world/BulletWorld.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

void TriggerPairs::Forget(const Collider& collider) {
    const auto isIn = [id = collider.InstanceId()](const Pairs::value_type& pair) {
        return pair.first.first == id || pair.first.second == id;
    };
    std::erase_if(_known, isIn);
    std::erase_if(_pending, isIn);
}

void TriggerPairs::Update(BulletWorld& world) {
    _pending = FindOverlaps(world);

    // A callback may switch colliders off, which takes their pairs from both maps.
    for (const auto& [key, pair] : Pairs(_known)) {
        // The loop runs over a copy, so erasing is harmless to it. When an earlier callback has
        // already made `Forget` take the pair, `erase` gives 0 and no exit is sent.
        if (!_pending.contains(key) && _known.erase(key) > 0) {
            Send(pair, Lifecycle::eTrigger::EXIT);
        }
    }
    // Takes the first pair anew each time, as an iterator might not survive a callback that erases
    // pairs.
    while (!_pending.empty()) {
        const auto next = _pending.extract(_pending.begin());
        // Stored before sending, so that `Forget` can still remove it during the callback. For a
        // known pair `emplace` changes nothing and gives false, which means a stay.
        const bool isNew = _known.emplace(next.key(), next.mapped()).second;
        Send(next.mapped(), isNew ? Lifecycle::eTrigger::ENTER : Lifecycle::eTrigger::STAY);
    }
}

TriggerPairs::Pairs TriggerPairs::FindOverlaps(BulletWorld& world) {
    Pairs overlaps;
    const btBroadphasePairArray& candidates = world.Broadphase().getOverlappingPairCache()->getOverlappingPairArray();
    for (int index = 0; index < candidates.size(); ++index) {
        const btBroadphaseProxy& one = *candidates[index].m_pProxy0;
        const btBroadphaseProxy& other = *candidates[index].m_pProxy1;
        Collider* first = BulletWorld::ColliderOf(BulletWorld::ObjectOf(one));
        Collider* second = BulletWorld::ColliderOf(BulletWorld::ObjectOf(other));
        if (first == nullptr || second == nullptr || &first->Owner() == &second->Owner()) {
            continue;
        }
        // The broadphase may list pairs whose boxes do not meet, so this cheap test spares them
        // the exact one.
        if (TestAabbAgainstAabb2(one.m_aabbMin, one.m_aabbMax, other.m_aabbMin, other.m_aabbMax) &&
            world.DoOverlap(BulletWorld::ObjectOf(one), BulletWorld::ObjectOf(other))) {
            // Bullet's order within a pair may vary. Ids 7 and 3 become the key {3, 7} either way,
            // so the pair is recognised in the next step.
            if (first->InstanceId() > second->InstanceId()) {
                std::swap(first, second);
            }
            overlaps[{first->InstanceId(), second->InstanceId()}] = {first, second};
        }
    }
    return overlaps;
}

void TriggerPairs::Send(const Pairs::mapped_type& pair, Lifecycle::eTrigger trigger) {
    const auto& [first, second] = pair;
    Lifecycle::SendTrigger(first->Owner(), trigger, *second);
    // The first callback may have destroyed either collider, so both are checked again.
    if (first && second) {
        Lifecycle::SendTrigger(second->Owner(), trigger, *first);
    }
}

} // namespace engine
