#pragma once

#include "engine/Engine.h"
#include "foundation/flow/SimpleIntegerIdGenerator.h"

#include <functional>
#include <map>
#include <variant>

namespace BraskoEngine {

/// Runs actions in the order they were queued, when and as far as its owner allows through `DoActions`.
/// A synchronous action is over when it returns; an asynchronous one when `OnActionComplete` gets its id.
/// Actions and listeners may call back into the queue.
class ActionQueue {
public:
    enum class EActionState { NULL_, WAITING, ACTIVE, COMPLETE, CANCELLED };
    /// NEXT goes ahead of all that wait; NOW also starts at once, whatever the owner's limit.
    enum class EActionStart { LAST, NEXT, NOW };
    /// When ended entries leave the list.
    enum class EActionRemovePolicy { ON_ALL_ENDED, ON_ONE_ENDED, UNMANAGED };

    /// The key of a group of actions: an object's address, a text or a number. Empty stands for no group.
    class GroupId {
    public:
        GroupId() = default;
        GroupId(std::nullptr_t) {}
        GroupId(const void* object) : _key(object) {}
        GroupId(const char* text) : _key(std::string(text)) {}
        GroupId(std::string text) : _key(std::move(text)) {}
        GroupId(int number) : _key(number) {}

        bool IsEmpty() const { return _key == GroupId()._key; }
        bool operator<(const GroupId& other) const { return _key < other._key; }

    private:
        std::variant<const void*, std::string, int> _key;
    };

    static constexpr const char* QUEUE_NAME_DEFAULT = "unnamed queue";
    static constexpr const char* ACTION_NAME_DEFAULT = "unnamed action";

    explicit ActionQueue(std::string name = QUEUE_NAME_DEFAULT) : _name(std::move(name)) {}

    /// Forgets all entries and groups, running ones too, without any event.
    void Reset();
    void SetActionRemovePolicy(EActionRemovePolicy policy) { _removePolicy = policy; }

    /// Gives an id that is unique across all queues, or -1 for an empty action. `onActionAdded` gets the id before
    /// the action can start.
    int AddAction(Callback<> action, const Callback<int>& onActionAdded = {}, bool isAsyncAction = false,
                  std::string name = {}, const GroupId& groupId = nullptr, EActionStart start = EActionStart::LAST);
    void OnActionComplete(int actionId);
    /// Ends the entry, but does not stop work that it has begun.
    void CancelAction(int actionId);
    void CancelActions(const GroupId& groupId);

    void DoActions(const std::function<bool()>& isNextActionAllowed = {});
    /// Those that are active already count against the limit.
    void DoActions(int maxActions);
    void DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds);

    bool IsAllActionsEnded(const GroupId& groupId = nullptr) const;
    /// Whether nothing is left to start.
    bool _pIsEmpty() const { return !_pIsNextAction(); }
    bool _pIsAllActionsEnded() const { return _pIsEmpty() && _numActive == 0; }
    int _pTotalCount() const { return static_cast<int>(_nodes.size()); }
    int _pActiveCount() const { return _numActive; }

    Event<int> _pOnActionStarted;
    Event<int> _pOnActionEnded;
    Event<> _pOnAllActionsEnded;

private:
    /// One entry. It is shared, so that it outlasts a removal during its own callbacks.
    struct Node {
        int _actionId = 0;
        Callback<> _action;
        bool _isAsync = false;
        std::string _name;
        EActionState _state = EActionState::NULL_;

        bool HasEnded() const { return _state == EActionState::COMPLETE || _state == EActionState::CANCELLED; }
    };

    bool _pIsNextAction() const { return _nextNode < _pTotalCount(); }
    std::string _pLogTag() const;
    void LogUnexpectedState(const Node& node) const;

    std::shared_ptr<Node> FindNode(int actionId) const;
    std::vector<int> ActionsOf(const GroupId& groupId) const;
    void DoNextAction();
    void RunAction(Node& node);
    void SetActionState(Node& node, EActionState state);
    void OnActionEnded(Node& node);
    void OnAllActionsEnded();
    void RemoveAction(const Node& node);

    static inline SimpleIntegerIdGenerator _sActionIdGenerator;

    std::string _name;
    EActionRemovePolicy _removePolicy = EActionRemovePolicy::ON_ALL_ENDED;
    std::vector<std::shared_ptr<Node>> _nodes;
    std::map<GroupId, std::vector<int>> _actionGroups;
    int _nextNode = 0;
    int _numActive = 0;
};

} // namespace BraskoEngine
