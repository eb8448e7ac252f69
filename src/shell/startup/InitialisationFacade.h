#pragma once

#include "foundation/singletons/BraskoMonoSingleton.h"
#include "shell/startup/JobManager.h"

class InitialisationObject;

/// Owns the start-up jobs for the whole process, and runs one pass over them every frame.
class InitialisationFacade : public BraskoMonoSingleton<InitialisationFacade>, public JobManager::IOwner {
    ENGINE_TYPE(InitialisationFacade, BraskoMonoSingleton<InitialisationFacade>)

public:
    /// True before the first pass too.
    bool _pHasFinished() const { return !_jobManager || _jobManager->_pHasAllJobsFinished(); }

    /// Jobs call these themselves. Adding a job again hands over the dependencies that it has gained.
    void addToQueue(InitialisationObject* job);
    void removeFromQueue(InitialisationObject* job);

    std::string _pName() const override { return "InitialisationFacade"; }
    bool _pCanStartJobs() const override { return _queueStartTime > 0; }

    /// Raised when all jobs have finished; its listeners are then dropped.
    Event<> _pOnFinished;

private:
    void OnInitialise() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAllJobsFinished();
    /// Chains the jobs whose names begin with a number, each waiting for the one before it.
    void DoOrderByNumberPrefix();

    bool _orderByNumberPrefix = false;
    float _queueStartTime = 0;
    std::optional<JobManager> _jobManager;
    std::vector<Ref<InitialisationObject>> _objects;
};
