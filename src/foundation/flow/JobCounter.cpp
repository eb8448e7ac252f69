/*
 * Raises the callbacks on the count's steps from 0 to 1 and back to 0.
 */
#include "foundation/flow/JobCounter.h"

namespace BraskoEngine {

void JobCounter::BeginJob(Callback<> onEnd) {
    if (_count == 0) {
        _onNextEnd.Clear();
        _onBegin();
    }
    _onNextEnd.Subscribe(std::move(onEnd));
    ++_count;
}

void JobCounter::EndJob() {
    if (_count <= 0 || --_count > 0) {
        return;
    }
    // A one-shot callback may drop this counter.
    const Callback<> onEnd = _onEnd;
    // Emptied before raising, so a listener can begin a new job.
    std::exchange(_onNextEnd, {}).Raise();
    onEnd();
}

} // namespace BraskoEngine
