#pragma once

#include "actors/brain/BehaveBase.h"

namespace BraskoActor {

/// A behaviour with timed states. It drops to the first state, UNSET, when it is paused or shut down.
template <class State, class Base = BehaveBase>
class BehaveStateMachine : public Base {
public:
    State _pState() const { return _stateCurrent; }

protected:
    virtual void EnterState(State state) = 0;
    virtual void UpdateState() = 0;

    /// Switching to the current state enters it anew.
    void SwitchToState(State state) {
        _timerState = 0;
        _stateCurrent = state;
        EnterState(state);
    }

    void OnUpdate() override {
        _timerBehaviour += Time::Delta();
        _timerState += Time::Delta();
        UpdateState();
    }

    void OnPause() override { Leave(); }

    void OnShutdown() override {
        Leave();
        _timerBehaviour = 0;
        Base::OnShutdown();
    }

    float _timerBehaviour = 0;
    float _timerState = 0;

private:
    void Leave() {
        if (_stateCurrent != State{}) {
            SwitchToState(State{});
        }
    }

    State _stateCurrent{};
};

} // namespace BraskoActor
