#pragma once

#include "actors/behaviours/BehaveStateMachine.h"
#include "actors/behaviours/MoveOrder.h"

namespace BraskoActor {

/// The states of `BehaveMoveToPosition`.
enum class eMoveToPositionState { MTP_UNSET, MTP_MOVING, MTP_FINISHED };

/// Walks to a position and ends there, or earlier when it is told to mind damage or threats.
class BehaveMoveToPosition : public BehaveStateMachine<eMoveToPositionState> {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::MOVE_TO_POSIITON; }
    void _pFiniahOnDamage(bool finish) { _finishOnDamage = finish; }
    void _pFiniahOnThreat(bool finish) { _finishOnThreat = finish; }
    /// Zero means none.
    void _pMoveToPos(Vector3 position) { _moveToPos = position; }
    void InitialiseData() override;

protected:
    using enum eMoveToPositionState;

    void EnterState(eMoveToPositionState state) override;
    void UpdateState() override;
    void OnShutdown() override;

private:
    bool IsInterrupted() const;

    bool _finishOnDamage = false;
    bool _finishOnThreat = false;
    float _healthOnStart = 0;
    Vector3 _moveToPos{0};
    MoveOrder _order;
};

/// The states of `BehaveReturnHome`.
enum class eReturnHomeState { RH_UNSET, RH_MOVING, RH_FINISHED };

/// Walks to the brain's home position, unless that is zero. There the actor takes up its default movement, or leaves.
class BehaveReturnHome : public BehaveStateMachine<eReturnHomeState> {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::RETURN_HOME; }
    void _pDestroyOnArrival(bool destroy) { _destroyOnArrival = destroy; }

protected:
    using enum eReturnHomeState;

    void EnterState(eReturnHomeState state) override;
    void UpdateState() override;
    void OnShutdown() override;

private:
    void Arrive();

    bool _destroyOnArrival = false;
    Vector3 _homePos{0};
    MoveOrder _order;
};

} // namespace BraskoActor
