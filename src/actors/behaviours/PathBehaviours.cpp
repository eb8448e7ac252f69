/*
 * Leads an actor along a graph of path nodes by alternating two kinds of step: waiting at a node
 * and walking a link. The steps share one VcsInfo, which holds the current node, the previous node
 * and the link between them. A step hands over by pushing the next behaviour onto the brain. When
 * there is no next node or the push fails, it enters FINISHED, which ends the script.
 */
#include "actors/behaviours/PathBehaviours.h"

#include "actors/brain/BrainActorBase.h"

namespace BraskoActor {

void VCSBehaveBase::Finish() {
    // The script has to exit first, because finishing takes the brain away from the behaviour.
    if (_ownerBrain) {
        _ownerBrain->VogonConstructorScriptExit();
    }
    BehaveBase::Finish();
}

bool VCSBehaveBase::AdvanceToNextNode() {
    VcsInfo& info = *_vcsInfo;
    const PathNode* next =
        _pPathNode()->GetRandomNextNodeWithLink(false, info._pathNodePrevious, info._nodeLinkCurrent);
    if (next != nullptr) {
        // With A previous and B current, moving to C leaves B previous and C current. At a dead
        // end both stay as they are.
        info._pathNodePrevious = std::exchange(info._pathNodeCurrent, next);
    }
    return next != nullptr;
}

void VCSBehaveAtNodeStandard::EnterState(eAtNodeState state) {
    switch (state) {
    case VCS_AND_UNSET:
        StopMoving();
        break;
    case VCS_AND_STANDING:
        _timeAtNode = Random::Range(_pPathNode()->_stopTimeMin, _pPathNode()->_stopTimeMax);
        break;
    case VCS_AND_LEAVENODE:
        LeaveNode();
        break;
    case VCS_AND_FINISHED:
        Finish();
        break;
    }
}

void VCSBehaveAtNodeStandard::UpdateState() {
    if (_pState() == VCS_AND_UNSET) {
        SwitchToState(VCS_AND_STANDING);
    } else if (_pState() == VCS_AND_STANDING && _timerState >= _timeAtNode) {
        SwitchToState(VCS_AND_LEAVENODE);
    }
}

void VCSBehaveAtNodeStandard::LeaveNode() {
    // Advancing must come first, as it picks the link whose behaviour is pushed. From then on the
    // current node is the one to walk to.
    if (!AdvanceToNextNode() ||
        !_ownerBrain->VogonConstructorScriptPushBehaviour(_pPathNodeLink()->_traverseLinkBehaviour, true)) {
        SwitchToState(VCS_AND_FINISHED);
    }
}

void VCSBehaveTraverseLinkDefault::EnterState(eTraverseState state) {
    switch (state) {
    case VCS_TLD_UNSET:
    case VCS_TLD_WAITING_ON_THREAT:
        StopMoving();
        break;
    case VCS_TLD_MOVING:
        _order.Issue(*_ownerBrain, _moveToPos);
        break;
    case VCS_TLD_ARRIVEATNODE:
        FinishLinkTraverse();
        break;
    case VCS_TLD_FINISHED:
        Finish();
        break;
    }
}

void VCSBehaveTraverseLinkDefault::UpdateState() {
    if (_pState() == VCS_TLD_UNSET) {
        // The current node is already the destination, since the step before advanced to it.
        _moveToPos = _pPathNode()->_pWorldPos();
        SwitchToState(VCS_TLD_MOVING);
    } else if (_pState() == VCS_TLD_MOVING) {
        if (const auto progress = _order.Check(*_ownerBrain); progress != MoveOrder::eProgress::UNDER_WAY) {
            SwitchToState(progress == MoveOrder::eProgress::ARRIVED ? VCS_TLD_ARRIVEATNODE : VCS_TLD_MOVING);
        }
    }
}

void VCSBehaveTraverseLinkDefault::FinishLinkTraverse() {
    _vcsInfo->_nodeLinkCurrent = nullptr;
    if (!_pPathNode()->_pShouldStopAtNode()) {
        // UNSET makes the next update read the new node's position and walk on. This switch
        // happens inside EnterState, and the inner state holds because SwitchToState stores its
        // state before entering it.
        SwitchToState(AdvanceToNextNode() ? VCS_TLD_UNSET : VCS_TLD_FINISHED);
    } else if (!_ownerBrain->VogonConstructorScriptPushBehaviour(_pPathNode()->_atNodeBehaviour, true)) {
        SwitchToState(VCS_TLD_FINISHED);
    }
}

void VCSBehaveTraverseLinkWaitOnThreat::UpdateState() {
    const bool isThreatened = _ownerBrain->_pHasTargetValid();
    // A threat at the destination does not hold the actor up, so the arrival is still handled.
    if (_pState() == VCS_TLD_MOVING && isThreatened && !_ownerBrain->_pIsAtCurrentDestination()) {
        SwitchToState(VCS_TLD_WAITING_ON_THREAT);
    } else if (_pState() == VCS_TLD_WAITING_ON_THREAT && !isThreatened) {
        // Entering MOVING again reissues the order to the same position.
        SwitchToState(VCS_TLD_MOVING);
    } else {
        VCSBehaveTraverseLinkDefault::UpdateState();
    }
}

} // namespace BraskoActor
