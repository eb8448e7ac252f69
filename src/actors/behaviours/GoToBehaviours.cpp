/*
 * Walks an actor to a given position or to its home. Both behaviours start in UNSET, wait there
 * for a destination that is not zero, then poll a MoveOrder until it reports arrival. A stalled
 * order leads back into the moving state, which issues it again. Shutdown clears the settings, so
 * they must be given anew for each use.
 */
#include "actors/behaviours/GoToBehaviours.h"

#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorLogicBase.h"

namespace BraskoActor {

void BehaveMoveToPosition::InitialiseData() {
    // The baseline that IsInterrupted compares the current health with.
    _healthOnStart = _pHasOwner() ? _pOwnerActor()->_pHealth() : 0;
}

void BehaveMoveToPosition::EnterState(eMoveToPositionState state) {
    switch (state) {
    case MTP_UNSET:
        StopMoving();
        break;
    case MTP_MOVING:
        _order.Issue(*_ownerBrain, _moveToPos);
        break;
    case MTP_FINISHED:
        Finish();
        break;
    }
}

bool BehaveMoveToPosition::IsInterrupted() const {
    return (_finishOnDamage && _pOwnerActor()->_pHealth() != _healthOnStart) ||
           (_finishOnThreat && _ownerBrain->_pHasTargetValid());
}

void BehaveMoveToPosition::UpdateState() {
    // Comes first, so an interruption can end the behaviour before it has taken a step.
    if (_pState() != MTP_FINISHED && IsInterrupted()) {
        SwitchToState(MTP_FINISHED);
    } else if (_pState() == MTP_UNSET && _moveToPos != Vector3(0)) {
        SwitchToState(MTP_MOVING);
    } else if (_pState() == MTP_MOVING) {
        if (const auto progress = _order.Check(*_ownerBrain); progress != MoveOrder::eProgress::UNDER_WAY) {
            SwitchToState(progress == MoveOrder::eProgress::ARRIVED ? MTP_FINISHED : MTP_MOVING);
        }
    }
}

void BehaveMoveToPosition::OnShutdown() {
    // Goes first: it drops the state to UNSET, which stops the actor, before the settings are
    // cleared.
    BehaveStateMachine::OnShutdown();
    _finishOnDamage = false;
    _finishOnThreat = false;
    _moveToPos = Vector3(0);
}

void BehaveReturnHome::EnterState(eReturnHomeState state) {
    switch (state) {
    case RH_UNSET:
        // Forgotten here, and read from the brain again on the next update.
        _homePos = Vector3(0);
        StopMoving();
        break;
    case RH_MOVING:
        _order.Issue(*_ownerBrain, _homePos);
        break;
    case RH_FINISHED:
        Arrive();
        break;
    }
}

void BehaveReturnHome::Arrive() {
    // A returned actor needs no further movement, so this path skips Finish and the default
    // behaviours.
    if (_destroyOnArrival && _pHasOwner()) {
        _pOwnerActor()->ReturnActor();
        return;
    }
    // Finishing takes the brain away from this behaviour.
    BrainActorBase& brain = *_ownerBrain;
    Finish();
    brain.RevertToDefaultBehaviours(eBType::MOVE);
}

void BehaveReturnHome::UpdateState() {
    if (_pState() == RH_UNSET) {
        _homePos = _ownerBrain->_pHomePosition();
        // With a home of zero the state stays UNSET, and the brain is asked again on each update.
        if (_homePos != Vector3(0)) {
            SwitchToState(RH_MOVING);
        }
    } else if (_pState() == RH_MOVING) {
        if (const auto progress = _order.Check(*_ownerBrain); progress != MoveOrder::eProgress::UNDER_WAY) {
            SwitchToState(progress == MoveOrder::eProgress::ARRIVED ? RH_FINISHED : RH_MOVING);
        }
    }
}

void BehaveReturnHome::OnShutdown() {
    BehaveStateMachine::OnShutdown();
    _destroyOnArrival = false;
}

} // namespace BraskoActor
