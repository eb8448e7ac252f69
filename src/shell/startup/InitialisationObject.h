#pragma once

#include "foundation/lifecycle/IInitialisationTarget.h"
#include "shell/startup/JobManager.h"

/// A component that is a start-up job. It joins the `InitialisationFacade`'s queue when it is created.
///
/// A job that works at once sets `_currentState` to `FINISHED` in `startInitialising`. One that needs frames sets
/// `INITIALISING` there, and answers `FINISHED` from `updateInitialisation` when it is done.
class InitialisationObject : public Component, public JobManager::IJob {
    ENGINE_TYPE(InitialisationObject, Component)

public:
    InitialisationState _pInitialisationState() const { return _currentState; }
    const std::vector<Ref<InitialisationObject>>& _pInitDepends() const { return _initDepends; }
    /// Takes effect when this job is next added to the queue.
    void AddInitialisationDependency(InitialisationObject* dependency);

    std::string _pName() const override { return Name(); }
    bool Start() override;
    void Update() override;
    bool _pIsFinished() const override { return _currentState == InitialisationState::FINISHED; }

protected:
    /// An override must call these.
    void OnCreate() override;
    void OnDestroy() override;

    /// Called again in the next frame for as long as it leaves the state at `WAITING_TO_START`.
    virtual void startInitialising() {}
    virtual InitialisationState updateInitialisation() { return _currentState; }

    InitialisationState _currentState = InitialisationState::WAITING_TO_START;

private:
    friend class InitialisationFacade;

    void DependOn(InitialisationObject* dependency);

    std::vector<Ref<InitialisationObject>> _initDepends;
};
