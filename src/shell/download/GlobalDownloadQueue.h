#pragma once

#include "foundation/singletons/BraskoMonoSingleton.h"
#include "shell/download/WebRequestQueue.h"

/// The process's one queue of downloads. Its operations are those of `WebRequestQueue`; until it is initialised it
/// refuses requests.
class GlobalDownloadQueue : public BraskoMonoSingleton<GlobalDownloadQueue> {
    ENGINE_TYPE(GlobalDownloadQueue, BraskoMonoSingleton<GlobalDownloadQueue>)

public:
    using Queue = BraskoEngine::WebRequestQueue;

    int Download(const Queue::Request& request, const Queue::GroupId& groupId = nullptr);
    int DownloadNext(const Queue::Request& request, const Queue::GroupId& groupId = nullptr);
    int DownloadNow(const Queue::Request& request, const Queue::GroupId& groupId = nullptr);
    void CancelDownload(int requestId);
    void CancelDownloads(const Queue::GroupId& groupId = nullptr);
    bool IsAllDownloadsEnded(const Queue::GroupId& groupId = nullptr) const;
    void PauseDownloads(bool wantPaused, BooleanStateRequests::Source requester);

    Event<int> _pOnDownloadStarted;
    Event<int> _pOnDownloadEnded;
    Event<> _pOnAllDownloadsEnded;

private:
    void OnInitialise() override;
    bool OnResolveSingletonConflict(GlobalDownloadQueue& newcomer) override;
    void OnFrame() override;

    int _maxConcurrentDownloads = 1;
    std::optional<Queue> _downloadQueue;
};
