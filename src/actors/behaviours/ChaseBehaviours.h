#pragma once

#include "actors/behaviours/BehaveStateMachine.h"

#include <numeric>

namespace BraskoActor {

/// The states of `BehaveMoveToTarget`.
enum class eMoveToTargetState { MTT_UNSET, MTT_STANDING, MTT_MOVING_TOWARDS };

/// Runs right up to the target, and follows when it moves.
class BehaveMoveToTarget : public BehaveStateMachine<eMoveToTargetState> {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::MOVE_TO_TARGET; }
    bool _pShouldUpdate() const override;
    bool _pHasTarget() const { return _targetActor.Get() != nullptr; }

protected:
    using enum eMoveToTargetState;

    void EnterState(eMoveToTargetState state) override;
    void UpdateState() override;

    float _rangeToAimFor = 0.5f;
    float _replanDist = 1;

private:
    void UpdateMovingTowards();

    Vector3 _posAtPathPlanTarget{0};
    Ref<ActorLogicBase> _targetActor;
};

/// The states of `BehaveMoveWithinRange`.
enum class eMoveWithinRangeState { MWR_UNSET, MWR_STANDING, MWR_MOVING_TOWARDS, MWR_MOVING_AWAY };

/// Keeps the target within a band of distances, going back to the band's middle whenever it leaves it.
class BehaveMoveWithinRange : public BehaveStateMachine<eMoveWithinRangeState> {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::MOVE_WITHIN_RANGE; }
    bool _pShouldUpdate() const override;
    void InitialiseData() override { _rangeMid = std::midpoint(_rangeMin, _rangeMax); }

protected:
    using enum eMoveWithinRangeState;

    void EnterState(eMoveWithinRangeState state) override;
    void UpdateState() override;

    float _rangeMin = 10;
    float _rangeMax = 30;

private:
    eMoveWithinRangeState ChooseState() const;

    float _rangeMid = 20;
};

} // namespace BraskoActor
