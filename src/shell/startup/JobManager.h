#pragma once

#include "engine/Engine.h"

#include <string>
#include <unordered_map>
#include <vector>

/// Runs jobs over frames, starting each once those it depends on have finished. It does not own them.
class JobManager {
public:
    /// The manager's view of a job. `NULL_` is registered but not enabled.
    enum class EJobState { NULL_, WAITING_TO_START, RUNNING, WAITING_TO_FINISH, FINISHED };

    /// A piece of work that may span frames.
    class IJob {
    public:
        virtual ~IJob() = default;
        virtual std::string _pName() const = 0;
        /// False when the job cannot start yet; it is asked again in the next pass.
        virtual bool Start() = 0;
        virtual void Update() = 0;
        virtual bool _pIsFinished() const = 0;
    };

    /// Whoever runs the manager, and may hold its jobs back.
    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual std::string _pName() const = 0;
        virtual bool _pCanStartJobs() const = 0;
    };

    explicit JobManager(const IOwner* owner) : _owner(owner) {}

    void RegisterJob(IJob* job, bool enable);
    void EnableJob(IJob* job);
    /// The jobs that waited for this one go on without it.
    void UnregisterJob(IJob* job);
    /// An unknown dependency is registered, not enabled.
    void AddDependency(IJob* job, IJob* dependency);
    void RemoveDependency(IJob* job, IJob* dependency);
    /// Removes the dependency from every job.
    void RemoveDependency(IJob* dependency);

    /// One pass over the jobs in order of registration. Jobs and listeners may register and unregister meanwhile.
    void UpdateJobs();
    /// As of the last pass.
    bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }
    std::string _pOwnerName() const;
    std::string _pLogTag() const;

    /// Before each attempt to start a job.
    Event<IJob&> _pOnJobStarting;
    Event<IJob&> _pOnJobStarted;
    Event<IJob&> _pOnJobFinished;
    /// Whenever the count of unfinished jobs drops to zero.
    Event<> _pOnAllJobsFinished;

private:
    /// What the manager knows of one job.
    struct JobData {
        EJobState state = EJobState::NULL_;
        std::vector<IJob*> dependencies;
    };

    bool IsInState(IJob* job, EJobState state) const;
    void SetState(IJob* job, EJobState state);
    bool HasUnfinishedDependencies(IJob* job) const;
    void UpdateJob(IJob* job);
    void TryToStart(IJob* job);
    void TryToFinish(IJob* job);

    const IOwner* _owner;
    std::vector<IJob*> _jobs;
    std::unordered_map<IJob*, JobData> _jobDataDict;
    /// The place in `_jobs` of the job that the running pass visits next.
    std::size_t _nextJobIndex = 0;
    int _numUnfinishedJobs = 0;
};
