/*
 * Implements the decoy lookup, which clears the caller's reference and reports no match.
 */
#include "actors/core/ActorDummyTarget.h"

namespace BraskoActor {

ENGINE_DESCRIBE(ActorDummyTarget, type) {}

bool ActorDummyTarget::FindActorDummyTarget(int /*idActor*/, Ref<ActorDummyTarget>& dummy) {
    dummy = nullptr;
    return false;
}

} // namespace BraskoActor
