/*
 * Gathers the start-up jobs in a list and hands them to a `JobManager`, which gets one pass per
 * frame. Jobs arrive through `addToQueue`, on their own creation or from the look at the children
 * in the first frame. That first frame also sets the start time, and until then the manager is not
 * allowed to start a job. When the manager reports that nothing is unfinished, the news goes on to
 * the listeners of `_pOnFinished`.
 */
#include "shell/startup/InitialisationFacade.h"

#include "shell/startup/InitialisationObject.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr bool DO_DEBUG = false;

void DebugLog(const std::string& line) {
    if (DO_DEBUG) {
        Log::Info("[InitialisationFacade] " + line);
    }
}

bool IsNumbered(std::string_view name) {
    return !name.empty() && name.front() >= '0' && name.front() <= '9';
}

/// The dotted numbers that lead a name, without trailing zeros: "2.10.0 Sound" gives 2, 10.
std::vector<unsigned long> NumberPrefixOf(std::string_view name) {
    std::vector<unsigned long> numbers;
    const char* end = name.data() + name.size();
    for (const char* next = name.data();; ++next) {
        // The zero is added before parsing and stays if no number can be read. "3. Audio"
        // therefore gives 3, 0, and the loop below cuts that to 3. The loop's own step skips the
        // dot.
        next = std::from_chars(next, end, numbers.emplace_back(0)).ptr;
        if (next == end || *next != '.') {
            break;
        }
    }
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

bool ComesBefore(const Ref<InitialisationObject>& first, const Ref<InitialisationObject>& second) {
    // Jobs without a number sort ahead of the numbered ones and count as equal among themselves.
    if (!IsNumbered(first->Name()) || !IsNumbered(second->Name())) {
        return IsNumbered(second->Name());
    }
    // The numbers are compared place by place, so "2.9" comes before "2.10", and "2" before "2.1".
    return NumberPrefixOf(first->Name()) < NumberPrefixOf(second->Name());
}

} // namespace

ENGINE_DESCRIBE(InitialisationFacade, type) {
    type.Field("_orderByNumberPrefix", &InitialisationFacade::_orderByNumberPrefix);
}

void InitialisationFacade::addToQueue(InitialisationObject* job) {
    if (job == nullptr) {
        return;
    }
    if (std::find(_objects.begin(), _objects.end(), job) == _objects.end()) {
        _objects.emplace_back(job);
        DebugLog("Added new init job [" + job->Name() + "]");
        if (_orderByNumberPrefix) {
            DoOrderByNumberPrefix();
        }
    }
    if (_jobManager) {
        // This runs for a job that is already queued as well: registering again leaves its state
        // alone, while links gained since the last time reach the manager.
        _jobManager->RegisterJob(job, true);
        for (const Ref<InitialisationObject>& dependency : job->_pInitDepends()) {
            _jobManager->AddDependency(job, dependency);
        }
    }
}

void InitialisationFacade::removeFromQueue(InitialisationObject* job) {
    if (_jobManager) {
        _jobManager->UnregisterJob(job);
    }
    std::erase(_objects, job);
}

void InitialisationFacade::OnInitialise() {
    _jobManager.emplace(this);
    _jobManager->_pOnJobStarting.Subscribe(
        [](JobManager::IJob& job) { DebugLog("Starting job '" + job._pName() + "'"); });
    _jobManager->_pOnJobStarted.Subscribe(
        [](JobManager::IJob& job) { DebugLog("Job '" + job._pName() + "' started"); });
    _jobManager->_pOnJobFinished.Subscribe(
        [](JobManager::IJob& job) { DebugLog("Job '" + job._pName() + "' finished"); });
    _jobManager->_pOnAllJobsFinished.Subscribe(this, &InitialisationFacade::OnAllJobsFinished);
    _objects.clear();
}

void InitialisationFacade::OnFirstFrame() {
    _queueStartTime = Time::RealNow();
    for (const Ref<SceneObject>& child : Owner().Children()) {
        addToQueue(child->GetComponent<InitialisationObject>());
    }
}

void InitialisationFacade::OnFrame() {
    if (_jobManager) {
        _jobManager->UpdateJobs();
    }
}

void InitialisationFacade::OnAllJobsFinished() {
    DebugLog(fmt::format("All jobs finished. Time taken: [{}] secs.", Time::RealNow() - _queueStartTime));
    // The listeners are taken out before the call, so one that subscribes during it is kept for
    // the next time.
    std::exchange(_pOnFinished, {}).Raise();
}

void InitialisationFacade::DoOrderByNumberPrefix() {
    // Earlier links are kept, so jobs with equal numbers must keep their order or they would wait for each other.
    std::stable_sort(_objects.begin(), _objects.end(), ComesBefore);
    // "Misc", "1 A", "2 B" gives one link, B waiting for A. A does not wait for "Misc", which has
    // no number.
    for (std::size_t i = 1; i < _objects.size(); ++i) {
        if (IsNumbered(_objects[i - 1]->Name())) {
            _objects[i]->DependOn(_objects[i - 1]);
        }
    }
}
