/*
 * Moves an actor in relation to its target: one behaviour closes in on it, the other holds a band
 * of distances. UpdateState picks a state from the brain's target info, and EnterState turns that
 * state into a move order or a stop. Entering the same state again is how a fresh order is issued.
 */
#include "actors/behaviours/ChaseBehaviours.h"

#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorLogicBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

constexpr float TIME_BEFORE_PATH_REPLAN = 1.5f;

// Every state switch resets the timer, so a reissued order gets another 1.5 seconds before it
// counts as stuck.
bool IsStuck(const BrainActorBase& brain, float timeInState) {
    return !brain._pIsMoving() && timeInState >= TIME_BEFORE_PATH_REPLAN;
}

} // namespace

bool BehaveMoveToTarget::_pShouldUpdate() const {
    return BehaveBase::_pShouldUpdate() && _pAllegiance() != eAllegiance::NEUTRAL;
}

void BehaveMoveToTarget::EnterState(eMoveToTargetState state) {
    if (state == MTT_MOVING_TOWARDS) {
        // Needs a target; both switches into this state check for one first. The position is kept
        // to measure how far the target strays from it.
        _posAtPathPlanTarget = _targetActor->_pPosition();
        _ownerBrain->IssueMoveOrder(_posAtPathPlanTarget, 1);
    } else {
        StopMoving();
    }
}

void BehaveMoveToTarget::UpdateState() {
    const TargetInfo& target = _ownerBrain->_pTargetInfo();
    _targetActor = _ownerBrain->_pHasTarget() ? target._actorTarget : nullptr;
    if (_pState() == MTT_UNSET) {
        SwitchToState(MTT_STANDING);
    } else if (_pState() == MTT_MOVING_TOWARDS) {
        UpdateMovingTowards();
    } else if (_pHasTarget() && target._distToTarget > _rangeToAimFor) {
        SwitchToState(MTT_MOVING_TOWARDS);
    }
}

void BehaveMoveToTarget::UpdateMovingTowards() {
    // Stopping nearer than the starting distance prevents jitter. With the default 0.5, the actor
    // sets off beyond 0.5 and halts below about 0.33, so a target at 0.4 changes nothing.
    if (!_pHasTarget() || _ownerBrain->_pTargetInfo()._distToTarget < _rangeToAimFor * GlobalDefines::TWO_THIRDS) {
        SwitchToState(MTT_STANDING);
    } else if (IsStuck(*_ownerBrain, _timerState) ||
               glm::distance(_targetActor->_pPosition(), _posAtPathPlanTarget) >= _replanDist) {
        SwitchToState(MTT_MOVING_TOWARDS);
    }
}

bool BehaveMoveWithinRange::_pShouldUpdate() const {
    return BehaveBase::_pShouldUpdate() && _pAllegiance() != eAllegiance::NEUTRAL;
}

void BehaveMoveWithinRange::EnterState(eMoveWithinRangeState state) {
    if (state == MWR_MOVING_TOWARDS) {
        _ownerBrain->IssueMoveOrder(_ownerBrain->_pTargetInfo()._positionFloor, 1);
    } else if (state == MWR_MOVING_AWAY) {
        const TargetInfo& target = _ownerBrain->_pTargetInfo();
        // Aims for the point _rangeMax from the target on the actor's side. With the actor at x =
        // 0, the target at x = 5 and a range of 30, that is x = -25.
        _ownerBrain->IssueMoveOrder(target._positionFloor - target._dirToTarget * _rangeMax, 1);
    } else {
        StopMoving();
    }
}

void BehaveMoveWithinRange::UpdateState() {
    const eMoveWithinRangeState wanted = ChooseState();
    // The order is not renewed while the target moves, only when the state changes or the actor is
    // stuck.
    if (wanted != _pState() || (wanted != MWR_STANDING && IsStuck(*_ownerBrain, _timerState))) {
        SwitchToState(wanted);
    }
}

eMoveWithinRangeState BehaveMoveWithinRange::ChooseState() const {
    if (_pState() == MWR_UNSET || !_ownerBrain->_pHasTarget()) {
        return MWR_STANDING;
    }
    const float distance = _ownerBrain->_pTargetInfo()._distToTarget;
    // A move lasts until the middle of the band. With 10, 20 and 30, a distance of 31 starts an
    // approach that goes on down to 20, yet at 25 a standing actor stays put.
    if (distance > _rangeMax || (_pState() == MWR_MOVING_TOWARDS && distance >= _rangeMid)) {
        return MWR_MOVING_TOWARDS;
    }
    if (distance < _rangeMin || (_pState() == MWR_MOVING_AWAY && distance <= _rangeMid)) {
        return MWR_MOVING_AWAY;
    }
    return MWR_STANDING;
}

} // namespace BraskoActor
