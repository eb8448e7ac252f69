#pragma once

#include "actors/core/ActorLogicBase.h"

namespace BraskoActor {

/// The place for decoys that draw fire. The game has none, so every query answers 0 or false.
class ActorDummyTarget : public ActorLogicBase {
    ENGINE_TYPE(ActorDummyTarget, ActorLogicBase)

public:
    static bool FindActorDummyTarget(int idActor, Ref<ActorDummyTarget>& dummy);
    static bool DoesActorIdBelongToDummyTarget(int /*idActor*/) { return false; }

    float _pEffectiveRange() const { return 0; }
    float _pPriorityScore() const { return 0; }
};

} // namespace BraskoActor
