#pragma once

/// A start-up job's own progress.
enum class InitialisationState { WAITING_TO_START, INITIALISING, FINISHED };

/// What a component implements to run as a start-up job. The shell's proxy, which drives it, knows it as
/// `InitialisationProxy::ITarget`.
class IInitialisationTarget {
public:
    virtual ~IInitialisationTarget() = default;

    virtual InitialisationState _pInitialisationState() const = 0;
    virtual void _pInitialisationState(InitialisationState state) = 0;
    virtual void OnStartInitialising() = 0;
    virtual InitialisationState OnUpdateInitialising() = 0;
};
