/*
 * Carries move requests from an actor to the movement system held by its visual component, and
 * takes the actor's id from its logic component.
 */
#include "actors/core/ActorMessagesBase.h"

#include "actors/core/ActorLogicBase.h"
#include "actors/core/ActorVisualBase.h"
#include "actors/movement/MovementSystemBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

ENGINE_DESCRIBE(ActorMessagesBase, type) {}

void ActorMessagesBase::OnCreate() {
    _actorVis = GetComponent<ActorVisualBase>();
    _actorLogic = GetComponent<ActorLogicBase>();
}

int ActorMessagesBase::_pIdActor() const {
    return _actorLogic ? _actorLogic->_pIdActor() : GlobalDefines::INVALID_ID;
}

void ActorMessagesBase::RequestMove(unsigned hashId, bool abortCurrentIfPoss, bool queueOtherwise) {
    PlayMove(hashId, abortCurrentIfPoss, queueOtherwise);
}

// Dropped without a word when the actor has no visual component, or when that has no movement
// system.
void ActorMessagesBase::PlayMove(unsigned hashId, bool abortCurrentIfPoss, bool queueOtherwise) {
    if (_actorVis && _actorVis->_pMovementSystem() != nullptr) {
        _actorVis->_pMovementSystem()->PlayMove(hashId, abortCurrentIfPoss, queueOtherwise, {});
    }
}

} // namespace BraskoActor
