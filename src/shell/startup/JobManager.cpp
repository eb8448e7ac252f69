/*
 * Takes jobs through their states in repeated passes, holding back those whose dependencies are
 * unfinished. `_jobs` gives the order of the visits and `_jobDataDict` the state and dependencies,
 * so the two must hold the same jobs. A job can go from waiting to finished within one pass, and
 * jobs later in the order then see it as finished at once. Jobs are held by plain pointer and must
 * be unregistered before they are destroyed.
 */
#include "shell/startup/JobManager.h"

#include <algorithm>

void JobManager::RegisterJob(IJob* job, bool enable) {
    if (job == nullptr) {
        return;
    }
    if (_jobDataDict.try_emplace(job).second) {
        _jobs.push_back(job);
    }
    if (enable) {
        EnableJob(job);
    }
}

void JobManager::EnableJob(IJob* job) {
    // Enabling a job a second time has no effect, so a finished job does not run again.
    if (IsInState(job, EJobState::NULL_)) {
        SetState(job, EJobState::WAITING_TO_START);
    }
}

void JobManager::UnregisterJob(IJob* job) {
    const auto place = std::find(_jobs.begin(), _jobs.end(), job);
    if (place == _jobs.end()) {
        return;
    }
    // A running pass must not skip the job that moves up, or it could report that all have finished.
    if (static_cast<std::size_t>(place - _jobs.begin()) < _nextJobIndex) {
        // While the job at place 2 is visited, the next place is 3. If the job at place 0, or the
        // visited one itself, goes away, the job from place 3 moves to 2, and so must the index.
        --_nextJobIndex;
    }
    // A job that is not registered is in no state, not even `FINISHED`, so a link left behind
    // would block its dependents for good.
    RemoveDependency(job);
    _jobs.erase(place);
    _jobDataDict.erase(job);
}

void JobManager::AddDependency(IJob* job, IJob* dependency) {
    if (dependency == nullptr || !_jobDataDict.contains(job)) {
        return;
    }
    // Until somebody enables it, such a dependency counts as unfinished and holds back both its
    // dependents and the report that all are done.
    RegisterJob(dependency, false);
    std::vector<IJob*>& dependencies = _jobDataDict.at(job).dependencies;
    if (std::find(dependencies.begin(), dependencies.end(), dependency) == dependencies.end()) {
        dependencies.push_back(dependency);
    }
}

void JobManager::RemoveDependency(IJob* job, IJob* dependency) {
    if (const auto data = _jobDataDict.find(job); data != _jobDataDict.end()) {
        std::erase(data->second.dependencies, dependency);
    }
}

void JobManager::RemoveDependency(IJob* dependency) {
    for (IJob* job : _jobs) {
        if (job != dependency) {
            RemoveDependency(job, dependency);
        }
    }
}

void JobManager::UpdateJobs() {
    int unfinished = 0;
    // The size is read anew at each step, so a job registered during the pass is visited in the
    // same pass.
    for (_nextJobIndex = 0; _nextJobIndex < _jobs.size();) {
        IJob* job = _jobs[_nextJobIndex++];
        UpdateJob(job);
        if (_jobDataDict.contains(job) && !IsInState(job, EJobState::FINISHED)) {
            ++unfinished;
        }
    }
    // The new count is stored before the event, so a listener that asks `_pHasAllJobsFinished`
    // gets true. Counts of 2, 0, 0 in successive passes raise it once.
    const int unfinishedBefore = std::exchange(_numUnfinishedJobs, unfinished);
    if (unfinishedBefore != 0 && unfinished == 0) {
        _pOnAllJobsFinished.Raise();
    }
}

std::string JobManager::_pOwnerName() const {
    return _owner != nullptr ? _owner->_pName() : "[no owner]";
}

std::string JobManager::_pLogTag() const {
    return "[JobManager:" + _pOwnerName() + "] ";
}

bool JobManager::IsInState(IJob* job, EJobState state) const {
    const auto data = _jobDataDict.find(job);
    return data != _jobDataDict.end() && data->second.state == state;
}

void JobManager::SetState(IJob* job, EJobState state) {
    if (const auto data = _jobDataDict.find(job); data != _jobDataDict.end()) {
        data->second.state = state;
    }
}

bool JobManager::HasUnfinishedDependencies(IJob* job) const {
    const std::vector<IJob*>& dependencies = _jobDataDict.at(job).dependencies;
    return std::any_of(dependencies.begin(), dependencies.end(),
                       [this](IJob* dependency) { return !IsInState(dependency, EJobState::FINISHED); });
}

// Any call out may unregister the job, so its state is looked up afresh after each.
void JobManager::UpdateJob(IJob* job) {
    // The owner can hold back starts, but not jobs that are already running.
    const bool canStartJobs = _owner == nullptr || _owner->_pCanStartJobs();
    if (canStartJobs && IsInState(job, EJobState::WAITING_TO_START) && !HasUnfinishedDependencies(job)) {
        TryToStart(job);
    }
    if (IsInState(job, EJobState::RUNNING)) {
        job->Update();
        if (IsInState(job, EJobState::RUNNING) && job->_pIsFinished()) {
            SetState(job, EJobState::WAITING_TO_FINISH);
        }
    }
    TryToFinish(job);
}

void JobManager::TryToStart(IJob* job) {
    _pOnJobStarting.Raise(*job);
    if (IsInState(job, EJobState::WAITING_TO_START) && job->Start()) {
        SetState(job, EJobState::RUNNING);
        _pOnJobStarted.Raise(*job);
    }
}

void JobManager::TryToFinish(IJob* job) {
    // The dependencies are checked again, because a job may have gained one after it started.
    if (IsInState(job, EJobState::WAITING_TO_FINISH) && !HasUnfinishedDependencies(job)) {
        SetState(job, EJobState::FINISHED);
        _pOnJobFinished.Raise(*job);
    }
}
