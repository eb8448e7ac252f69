#pragma once

#include "actors/behaviours/BehaveStateMachine.h"
#include "actors/behaviours/MoveOrder.h"
#include "actors/brain/VcsInfo.h"

namespace BraskoActor {

/// A step of a path-node script. Each step replaces itself with the next on the MOVE stack.
class VCSBehaveBase : public BehaveBase {
public:
    bool _pIsVcsBehaviour() const override { return true; }
    bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && _pPathNode() != nullptr; }
    void _pVcsInfo(VcsInfo* info) { _vcsInfo = info; }
    const PathNode* _pPathNode() const { return _vcsInfo != nullptr ? _vcsInfo->CurrentNode() : nullptr; }
    const NodeLink* _pPathNodeLink() const { return _vcsInfo != nullptr ? _vcsInfo->CurrentLink() : nullptr; }
    /// Ends the whole script.
    void Finish() override;

protected:
    void OnShutdown() override { _vcsInfo = nullptr; }
    /// Makes a linked node, other than the one it came from, the current one. False at the end of the path.
    bool AdvanceToNextNode();

    VcsInfo* _vcsInfo = nullptr;
};

/// The states of `VCSBehaveAtNodeStandard`.
enum class eAtNodeState { VCS_AND_UNSET, VCS_AND_STANDING, VCS_AND_LEAVENODE, VCS_AND_FINISHED };

/// Waits out the current node's stop time, then hands over to the behaviour of a link that leads on.
class VCSBehaveAtNodeStandard : public BehaveStateMachine<eAtNodeState, VCSBehaveBase> {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::VCS_AT_NODE_DEFAULT; }

protected:
    using enum eAtNodeState;

    void EnterState(eAtNodeState state) override;
    void UpdateState() override;

private:
    void LeaveNode();

    float _timeAtNode = 0;
};

/// The states of the behaviours that walk a link.
enum class eTraverseState {
    VCS_TLD_UNSET,
    VCS_TLD_MOVING,
    VCS_TLD_ARRIVEATNODE,
    VCS_TLD_FINISHED,
    VCS_TLD_WAITING_ON_THREAT
};

/// Walks to the current node, and straight on through nodes that have no stop time.
class VCSBehaveTraverseLinkDefault : public BehaveStateMachine<eTraverseState, VCSBehaveBase> {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::VCS_TRAVERS_LINK_DEFAULT; }

protected:
    using enum eTraverseState;

    void EnterState(eTraverseState state) override;
    void UpdateState() override;

private:
    void FinishLinkTraverse();

    Vector3 _moveToPos{0};
    MoveOrder _order;
};

/// The same, but stands still for as long as the brain has a target.
class VCSBehaveTraverseLinkWaitOnThreat : public VCSBehaveTraverseLinkDefault {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::VCS_TRAVERS_LINK_WAIT_ON_THREAT; }

protected:
    void UpdateState() override;
};

} // namespace BraskoActor
