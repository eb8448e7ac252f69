/*
 * Sends a walk order to the brain and judges its progress each time it is polled.
 */
#include "actors/behaviours/MoveOrder.h"

#include "actors/brain/BrainActorBase.h"

namespace BraskoActor {

void MoveOrder::Issue(BrainActorBase& brain, Vector3 destination) {
    _hasMoved = false;
    brain.IssueMoveOrder(destination, 1);
}

MoveOrder::eProgress MoveOrder::Check(const BrainActorBase& brain) {
    if (brain._pIsAtCurrentDestination()) {
        return eProgress::ARRIVED;
    }
    // An actor that has not set off yet is under way; only one seen moving in an earlier check can
    // stall.
    const bool hadMoved = std::exchange(_hasMoved, _hasMoved || brain._pIsMoving());
    return hadMoved && !brain._pIsMoving() ? eProgress::STALLED : eProgress::UNDER_WAY;
}

} // namespace BraskoActor
