/*
 * Runs queued callbacks from front to back and follows each entry from waiting through active to
 * complete or cancelled. `_nextNode` separates the entries already taken from those still to come,
 * and `_numActive` counts the ones started but not ended. A synchronous entry completes when its
 * callback returns, an asynchronous one when its id is reported. Callbacks and listeners can call
 * back into the queue, so entries are held by shared pointers and their state is read again after
 * such calls.
 */
#include "foundation/flow/ActionQueue.h"

#include "foundation/GlobalDefines.h"

#include <algorithm>

namespace BraskoEngine {

void ActionQueue::Reset() {
    // An action that resets its own queue must not be ended, and counted off, when it returns.
    for (const std::shared_ptr<Node>& node : _nodes) {
        node->_state = EActionState::NULL_;
    }
    _nodes.clear();
    _actionGroups.clear();
    _nextNode = 0;
    _numActive = 0;
}

int ActionQueue::AddAction(Callback<> action, const Callback<int>& onActionAdded, bool isAsyncAction, std::string name,
                           const GroupId& groupId, EActionStart start) {
    if (!action) {
        return GlobalDefines::INVALID_ID;
    }
    const int actionId = _sActionIdGenerator._pNew();
    const auto node = std::make_shared<Node>(
        Node{actionId, std::move(action), isAsyncAction, name.empty() ? ACTION_NAME_DEFAULT : std::move(name)});
    if (!groupId.IsEmpty()) {
        _actionGroups[groupId].push_back(actionId);
    }
    SetActionState(*node, EActionState::WAITING);
    // With two entries already taken, anything but `LAST` goes in at index 2, ahead of all that
    // still wait.
    _nodes.insert(start == EActionStart::LAST ? _nodes.end() : _nodes.begin() + _nextNode, node);
    // Told before a `NOW` action runs, so the caller knows the id before the action can end.
    onActionAdded(actionId);
    if (start == EActionStart::NOW) {
        DoNextAction();
    }
    return actionId;
}

void ActionQueue::OnActionComplete(int actionId) {
    const std::shared_ptr<Node> node = FindNode(actionId);
    if (!node) {
        Log::Warning("{}Failed to find action {}", _pLogTag(), actionId);
    } else if (node->_state == EActionState::ACTIVE) {
        // Needed for asynchronous actions. One that was cancelled meanwhile may still report,
        // which is ignored while its entry remains in the queue.
        SetActionState(*node, EActionState::COMPLETE);
    } else if (node->_state != EActionState::CANCELLED) {
        LogUnexpectedState(*node);
    }
}

void ActionQueue::CancelAction(int actionId) {
    if (const std::shared_ptr<Node> node = FindNode(actionId)) {
        // Has no effect on an ended entry. An active one is only counted off, as nothing here
        // interrupts work that its callback has begun.
        SetActionState(*node, EActionState::CANCELLED);
    }
}

void ActionQueue::CancelActions(const GroupId& groupId) {
    // `ActionsOf` returns a copy, so the loop survives a cancellation that ends the last action
    // and resets the groups.
    for (const int actionId : ActionsOf(groupId)) {
        CancelAction(actionId);
    }
}

void ActionQueue::DoActions(const std::function<bool()>& isNextActionAllowed) {
    while (_pIsNextAction() && (!isNextActionAllowed || isNextActionAllowed())) {
        DoNextAction();
    }
}

void ActionQueue::DoActions(int maxActions) {
    // Actions still active use up the limit: with one active and a limit of 3, two more entries
    // are taken. Cancelled entries passed over count as well.
    int count = _numActive;
    DoActions([&] { return count++ < maxActions; });
}

void ActionQueue::DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds) {
    const float startTime = getSystemSeconds();
    // Time is checked only between actions, so a long one can overrun the limit.
    DoActions([&] { return getSystemSeconds() - startTime < maxSeconds; });
}

bool ActionQueue::IsAllActionsEnded(const GroupId& groupId) const {
    if (groupId.IsEmpty()) {
        return _pIsAllActionsEnded();
    }
    return std::ranges::all_of(ActionsOf(groupId), [this](int actionId) {
        const std::shared_ptr<Node> node = FindNode(actionId);
        // Group lists keep the ids of removed entries, so an id without an entry counts as ended.
        // An unknown group therefore counts as ended too.
        return !node || node->HasEnded();
    });
}

std::string ActionQueue::_pLogTag() const {
    return fmt::format("[ActionQueue:{}] ", _name);
}

void ActionQueue::LogUnexpectedState(const Node& node) const {
    Log::Error("{}Unexpected action state: {}", _pLogTag(), EnumName(node._state));
}

std::shared_ptr<ActionQueue::Node> ActionQueue::FindNode(int actionId) const {
    const auto found = std::ranges::find(_nodes, actionId, &Node::_actionId);
    return found != _nodes.end() ? *found : nullptr;
}

std::vector<int> ActionQueue::ActionsOf(const GroupId& groupId) const {
    const auto group = _actionGroups.find(groupId);
    return group != _actionGroups.end() ? group->second : std::vector<int>();
}

void ActionQueue::DoNextAction() {
    if (!_pIsNextAction()) {
        Log::Error("{}Null node!", _pLogTag());
        return;
    }
    // The index moves on before the action runs, so a nested call takes the following entry. The
    // local pointer keeps this entry alive if the action resets the queue.
    const std::shared_ptr<Node> node = _nodes[_nextNode++];
    if (node->_state == EActionState::WAITING) {
        RunAction(*node);
    } else if (node->_state != EActionState::CANCELLED) {
        // A cancelled entry is passed over without a state change, so if it was the last one
        // outstanding, the end has to be announced here.
        LogUnexpectedState(*node);
    } else if (_pIsAllActionsEnded()) {
        OnAllActionsEnded();
    }
}

void ActionQueue::RunAction(Node& node) {
    // A listener of the start, and then the action itself, may end the entry.
    SetActionState(node, EActionState::ACTIVE);
    if (node._state == EActionState::ACTIVE) {
        node._action();
    }
    if (node._state == EActionState::ACTIVE && !node._isAsync) {
        SetActionState(node, EActionState::COMPLETE);
    }
}

void ActionQueue::SetActionState(Node& node, EActionState state) {
    // An ended entry stays ended, and repeating a state raises no second event.
    if (node._state == state || node.HasEnded()) {
        return;
    }
    // Only an active entry was counted, so cancelling a waiting one leaves the number alone.
    if (node._state == EActionState::ACTIVE) {
        --_numActive;
    }
    // Set before any event is raised, so listeners that call back into the queue meet the new
    // state.
    node._state = state;
    if (state == EActionState::ACTIVE) {
        ++_numActive;
        _pOnActionStarted.Raise(node._actionId);
    } else if (node.HasEnded()) {
        OnActionEnded(node);
    }
}

void ActionQueue::OnActionEnded(Node& node) {
    node._action = nullptr;
    _pOnActionEnded.Raise(node._actionId);
    // Remembered from before the removal, so that the end is not announced a second time below.
    const bool wasLast = _pIsAllActionsEnded();
    if (wasLast) {
        OnAllActionsEnded();
    }
    if (_removePolicy != EActionRemovePolicy::ON_ONE_ENDED) {
        return;
    }
    RemoveAction(node);
    // A waiting entry that is cancelled and removed will never be skipped, so this is the last chance to tell.
    if (!wasLast && _pIsAllActionsEnded()) {
        OnAllActionsEnded();
    }
}

void ActionQueue::OnAllActionsEnded() {
    _pOnAllActionsEnded.Raise();
    // A listener may have added more.
    if (_removePolicy == EActionRemovePolicy::ON_ALL_ENDED && _pIsAllActionsEnded()) {
        Reset();
    }
}

void ActionQueue::RemoveAction(const Node& node) {
    const auto found = std::ranges::find(_nodes, node._actionId, &Node::_actionId);
    // A listener may have reset the queue already, which leaves nothing to remove.
    if (found == _nodes.end()) {
        return;
    }
    // Erasing an entry already taken shifts the rest down: with `_nextNode` at 3, removing index 1
    // makes it 2, still the same next entry. Without this, one entry would be skipped.
    if (found - _nodes.begin() < _nextNode) {
        --_nextNode;
    }
    _nodes.erase(found);
}

} // namespace BraskoEngine
