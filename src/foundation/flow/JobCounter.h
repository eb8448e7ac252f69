#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// Counts overlapping jobs, and calls back when the first begins and when the last ends.
class JobCounter {
public:
    explicit JobCounter(Callback<> onEnd = {}) : _onEnd(std::move(onEnd)) {}
    JobCounter(Callback<> onBegin, Callback<> onEnd) : _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}

    /// `onEnd` is called once, when the count next returns to 0, ahead of the lasting callback.
    void BeginJob(Callback<> onEnd = {});
    /// Ignored when no job runs.
    void EndJob();
    bool _pHasJobs() const { return _count > 0; }

private:
    int _count = 0;
    Callback<> _onBegin;
    Callback<> _onEnd;
    Event<> _onNextEnd;
};

} // namespace BraskoEngine
