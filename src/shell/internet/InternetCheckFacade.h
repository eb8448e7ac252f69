#pragma once

#include "shell/startup/InitialisationProxy.h"

/// Answers whether the device is online. As a start-up job it waits for the first answer.
class InternetCheckFacade : public Component, public InitialisationProxy::ITarget {
    ENGINE_TYPE(InternetCheckFacade, Component)

public:
    static bool _pIsOnline();
    /// A blocked or redirected network is an answer too: it counts as offline.
    static bool _pHasInternetCheckResult();
    static bool _pIsReadyForInternetChecks() { return _initState == InitialisationState::FINISHED; }
    /// Answers before it returns.
    static void RequestInternetCheck(const Callback<bool>& onResult) { onResult(_pIsOnline()); }
    /// Does nothing: the answer is always current.
    static void DoRecheckInternetFromFlow() {}

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    void OnCreate() override;

    static inline InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
