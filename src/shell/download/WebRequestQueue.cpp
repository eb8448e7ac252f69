#include "shell/download/WebRequestQueue.h"

namespace BraskoEngine {

WebRequestQueue::WebRequestQueue(std::string name)
    : _actionQueue(std::make_shared<ActionQueue>(std::move(name))),
      _isPausedRequests([this](bool isPaused) { _isPaused = isPaused; }, [this] { return _isPaused; }) {
    _actionQueue->_pOnActionStarted.Subscribe([this](int id) { _pOnRequestSent.Raise(id); });
    _actionQueue->_pOnActionEnded.Subscribe([this](int id) { _pOnResponseReceived.Raise(id); });
    _actionQueue->_pOnAllActionsEnded.Subscribe([this] { _pOnAllResponsesReceived.Raise(); });
}

int WebRequestQueue::SendRequest(const Request& request, const GroupId& groupId) {
    return Enqueue(request, groupId, ActionQueue::EActionStart::LAST);
}

int WebRequestQueue::SendRequestNext(const Request& request, const GroupId& groupId) {
    return Enqueue(request, groupId, ActionQueue::EActionStart::NEXT);
}

int WebRequestQueue::SendRequestNow(const Request& request, const GroupId& groupId) {
    return Enqueue(request, groupId, ActionQueue::EActionStart::NOW);
}

void WebRequestQueue::CancelRequests(const GroupId& groupId) {
    if (groupId.IsEmpty()) {
        _actionQueue->Reset();
    } else {
        _actionQueue->CancelActions(groupId);
    }
}

bool WebRequestQueue::IsAllResponsesReceived(const GroupId& groupId) const {
    return _actionQueue->IsAllActionsEnded(groupId);
}

void WebRequestQueue::PauseRequests(bool wantPaused, BooleanStateRequests::Source requester) {
    _isPausedRequests.RequestState(wantPaused, requester);
}

void WebRequestQueue::Update() {
    if (!_isPaused) {
        _actionQueue->DoActions(
            [this] { return _maxConcurrent < 0 || _actionQueue->_pActiveCount() < _maxConcurrent; });
    }
}

int WebRequestQueue::Enqueue(const Request& request, const GroupId& groupId, ActionQueue::EActionStart start) {
    if (!request) {
        return REFUSED_ID;
    }
    const auto completeOnResult = [&request, this](int id) {
        request->SubscribeToResult([queue = std::weak_ptr(_actionQueue), id] {
            if (const std::shared_ptr<ActionQueue> living = queue.lock()) {
                living->OnActionComplete(id);
            }
        });
    };
    return _actionQueue->AddAction([request] { request->Send(); }, completeOnResult, true, request->ToString(), groupId,
                                   start);
}

} // namespace BraskoEngine
