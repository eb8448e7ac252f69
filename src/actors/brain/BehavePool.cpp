/*
 * Lends behaviours out by kind and takes them back for reuse. GetBehaviour marks a slot as used
 * and sets its owner; FreeBehaviour finds it again by id and shuts it down.
 */
#include "actors/brain/BehavePool.h"

#include "actors/brain/BrainActorBase.h"

namespace BraskoActor {

BehaveBase* BehavePool::GetBehaviour(eBehaviourCore kind, BrainActorBase& ownerBrain) {
    if (kind == eBehaviourCore::USE_DEFAULT) {
        return nullptr;
    }
    // Indexing the map makes an empty slot list the first time a kind is asked for.
    std::vector<BehaveData>& slots = _slots[kind];
    auto slot = std::ranges::find(slots, false, &BehaveData::inUse);
    if (slot == slots.end()) {
        std::unique_ptr<BehaveBase> created = ownerBrain.CreateBehaviour(kind);
        if (!created) {
            Log::Warning("BehavePool::GetBehaviour - SETUP ISSUE behave failed to be created");
            return nullptr;
        }
        // The slot holds a unique_ptr, so instances already lent keep their address when the
        // vector grows.
        slot = slots.insert(slots.end(), {.instance = std::move(created)});
    }
    slot->inUse = true;
    slot->instance->_pOwnerBrain(&ownerBrain);
    return slot->instance.get();
}

void BehavePool::FreeBehaviour(eBehaviourCore kind, int idBehave) {
    for (BehaveData& slot : _slots[kind]) {
        if (slot.inUse && slot.instance->_pIdBehave() == idBehave) {
            slot.inUse = false;
            slot.instance->Shutdown();
            return;
        }
    }
}

bool BehavePool::FindExistingBehaviour(eBehaviourCore kind) const {
    const auto slots = _slots.find(kind);
    // An empty list counts as all in use, so it gives false.
    return slots != _slots.end() && !std::ranges::all_of(slots->second, &BehaveData::inUse);
}

} // namespace BraskoActor
