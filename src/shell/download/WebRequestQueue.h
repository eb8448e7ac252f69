#pragma once

#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/BooleanStateRequests.h"

namespace BraskoEngine {

/// Anything that a `WebRequestQueue` can send.
class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    virtual std::string ToString() const = 0;
    virtual void Send() = 0;
    /// The handler is called when the request has finished, well or badly.
    virtual void SubscribeToResult(Callback<> handler) = 0;
    virtual void UnsubscribeFromResult(const Callback<>& handler) = 0;
};

/// Sends web requests in order, a limited number at a time. A request is known by the id that queuing it gives.
class WebRequestQueue {
public:
    using GroupId = ActionQueue::GroupId;
    using Request = std::shared_ptr<IWebRequest>;

    static constexpr int REFUSED_ID = -1;

    explicit WebRequestQueue(std::string name);
    WebRequestQueue(const WebRequestQueue&) = delete;

    /// Negative means no limit.
    void SetMaxConcurrentDownloads(int maxConcurrent) { _maxConcurrent = maxConcurrent; }
    int SendRequest(const Request& request, const GroupId& groupId = nullptr);
    /// Ahead of all that wait.
    int SendRequestNext(const Request& request, const GroupId& groupId = nullptr);
    /// At once, whatever the limit and the pause.
    int SendRequestNow(const Request& request, const GroupId& groupId = nullptr);
    /// Frees the request's place. A transfer that has begun goes on.
    void CancelRequest(int requestId) { _actionQueue->CancelAction(requestId); }
    /// Without a group, forgets all requests and raises nothing.
    void CancelRequests(const GroupId& groupId = nullptr);
    bool IsAllResponsesReceived(const GroupId& groupId = nullptr) const;
    /// The queue stays paused for as long as any requester wants it so.
    void PauseRequests(bool wantPaused, BooleanStateRequests::Source requester);
    /// The owner calls this once a frame.
    void Update();

    Event<int> _pOnRequestSent;
    /// Also for a request that was cancelled.
    Event<int> _pOnResponseReceived;
    Event<> _pOnAllResponsesReceived;

private:
    int Enqueue(const Request& request, const GroupId& groupId, ActionQueue::EActionStart start);

    /// Shared, so that a request that outlasts the queue can tell.
    std::shared_ptr<ActionQueue> _actionQueue;
    int _maxConcurrent = 1;
    bool _isPaused = false;
    BooleanStateRequests _isPausedRequests;
};

} // namespace BraskoEngine
