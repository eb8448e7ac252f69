#pragma once

#include "shell/startup/InitialisationProxy.h"

/// The start-up job of a service: it only keeps the state, which the service moves on as its answers arrive.
class ServiceJob : public InitialisationProxy::ITarget {
public:
    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
