#pragma once

#include "foundation/lifecycle/IInitialisationTarget.h"

/// A start-up job that only keeps its state: its owner starts the work and moves the state on as the work is done.
class InitialisationJob : public IInitialisationTarget {
public:
    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
