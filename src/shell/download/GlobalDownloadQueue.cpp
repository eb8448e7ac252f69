#include "shell/download/GlobalDownloadQueue.h"

ENGINE_DESCRIBE(GlobalDownloadQueue, type) {
    type.Field("_maxConcurrentDownloads", &GlobalDownloadQueue::_maxConcurrentDownloads);
}

int GlobalDownloadQueue::Download(const Queue::Request& request, const Queue::GroupId& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequest(request, groupId) : Queue::REFUSED_ID;
}

int GlobalDownloadQueue::DownloadNext(const Queue::Request& request, const Queue::GroupId& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNext(request, groupId) : Queue::REFUSED_ID;
}

int GlobalDownloadQueue::DownloadNow(const Queue::Request& request, const Queue::GroupId& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNow(request, groupId) : Queue::REFUSED_ID;
}

void GlobalDownloadQueue::CancelDownload(int requestId) {
    if (_downloadQueue) {
        _downloadQueue->CancelRequest(requestId);
    }
}

void GlobalDownloadQueue::CancelDownloads(const Queue::GroupId& groupId) {
    if (_downloadQueue) {
        _downloadQueue->CancelRequests(groupId);
    }
}

bool GlobalDownloadQueue::IsAllDownloadsEnded(const Queue::GroupId& groupId) const {
    return !_downloadQueue || _downloadQueue->IsAllResponsesReceived(groupId);
}

void GlobalDownloadQueue::PauseDownloads(bool wantPaused, BooleanStateRequests::Source requester) {
    if (_downloadQueue) {
        _downloadQueue->PauseRequests(wantPaused, requester);
    }
}

void GlobalDownloadQueue::OnInitialise() {
    _downloadQueue.emplace("GlobalDownloadQueue");
    _downloadQueue->_pOnRequestSent.Subscribe([this](int id) { _pOnDownloadStarted.Raise(id); });
    _downloadQueue->_pOnResponseReceived.Subscribe([this](int id) { _pOnDownloadEnded.Raise(id); });
    _downloadQueue->_pOnAllResponsesReceived.Subscribe([this] { _pOnAllDownloadsEnded.Raise(); });
    _downloadQueue->SetMaxConcurrentDownloads(_maxConcurrentDownloads);
}

bool GlobalDownloadQueue::OnResolveSingletonConflict(GlobalDownloadQueue& newcomer) {
    // The running queue keeps the limit that it was made with.
    _maxConcurrentDownloads = newcomer._maxConcurrentDownloads;
    Destroy(&newcomer.Owner());
    return true;
}

void GlobalDownloadQueue::OnFrame() {
    if (_downloadQueue) {
        _downloadQueue->Update();
    }
}
