#pragma once

#include "engine/Engine.h"

#include <algorithm>
#include <functional>
#include <list>

namespace BraskoEngine {

/// Hands out preallocated objects and takes them back. The one that was freed longest ago is handed out first.
template <class T>
class ObjectPool {
public:
    /// An engine object belongs to the scene and is only referred to; a plain one is owned.
    using Item = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::shared_ptr<T>>;
    using DInternalAlloc = std::function<Item()>;
    using DInternalFree = Callback<const Item&>;

    /// An object's place in the free or the active list.
    struct Node {
        Item value;
        bool isActive = false;
    };

    using List = std::list<Node>;
    using Position = typename List::iterator;

    ObjectPool(int size, DInternalAlloc internalAllocFn, DInternalFree internalFreeFn = {})
        : _internalAlloc(std::move(internalAllocFn)), _internalFree(std::move(internalFreeFn)) {
        SetSize(size);
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    virtual ~ObjectPool() = default;

    /// Empty when nothing is free.
    Item Allocate() {
        if (_freeList.empty()) {
            return nullptr;
        }
        _activeList.splice(_activeList.end(), _freeList, _freeList.begin());
        _activeList.back().isActive = true;
        return _activeList.back().value;
    }

    /// Ignores what this pool has not handed out.
    void Free(T* obj) {
        if (obj == nullptr) {
            return;
        }
        if (const std::optional<Position> node = GetActiveListNode(*obj)) {
            FreeNode(*node);
        }
    }

    void Free(const Item& obj) { Free(AddressOf(obj)); }

    void FreeOldest(int count) {
        for (; count > 0 && !_activeList.empty(); --count) {
            FreeNode(_activeList.begin());
        }
    }

    void FreeSome(const std::function<bool(const Item&)>& wantFreePred) {
        for (Position next = _activeList.begin(); wantFreePred && next != _activeList.end();) {
            const Position node = next++;
            if (wantFreePred(node->value) && node->isActive) {
                FreeNode(node);
            }
        }
    }

    void FreeAll() { FreeOldest(ActiveCount()); }

    int Size() const { return FreeCount() + ActiveCount(); }
    int FreeCount() const { return static_cast<int>(_freeList.size()); }
    int ActiveCount() const { return static_cast<int>(_activeList.size()); }
    /// Oldest first.
    const List& ActiveList() const { return _activeList; }

    /// Oldest first. A snapshot, so objects may be freed while it is walked.
    std::vector<Item> ActiveObjects() const {
        std::vector<Item> objects;
        objects.reserve(_activeList.size());
        for (const Node& node : _activeList) {
            objects.push_back(node.value);
        }
        return objects;
    }

    /// Shrinking releases free objects first, and then the newest active ones.
    void SetSize(int newSize) {
        if (newSize > Size()) {
            InternalAllocateObjects(newSize - Size());
        } else {
            InternalFreeObjects(Size() - newSize);
        }
    }

protected:
    /// After a new object got its node, which it keeps for as long as it is in the pool.
    virtual void InitListNode(Position /*node*/) {}
    virtual void ReleaseListNode(Position /*node*/) {}

    virtual std::optional<Position> GetActiveListNode(T& obj) {
        const Position node = std::find_if(_activeList.begin(), _activeList.end(),
                                           [&](const Node& each) { return AddressOf(each.value) == &obj; });
        return node != _activeList.end() ? std::optional(node) : std::nullopt;
    }

private:
    static T* AddressOf(const Item& item) { return item ? &*item : nullptr; }

    void FreeNode(Position node) {
        node->isActive = false;
        _freeList.splice(_freeList.end(), _activeList, node);
    }

    void InternalAllocateObjects(int count) {
        for (int i = 0; i < count; ++i) {
            _freeList.push_back({_internalAlloc ? _internalAlloc() : Item()});
            InitListNode(std::prev(_freeList.end()));
        }
    }

    void InternalFreeObjects(int count) {
        for (; count > 0 && Size() > 0; --count) {
            List& list = _freeList.empty() ? _activeList : _freeList;
            _internalFree(list.back().value);
            ReleaseListNode(std::prev(list.end()));
            list.pop_back();
        }
    }

    List _freeList;
    List _activeList;
    DInternalAlloc _internalAlloc;
    DInternalFree _internalFree;
};

} // namespace BraskoEngine
