#pragma once

#include "foundation/pools/ObjectPool.h"

#include <any>

namespace BraskoEngine {

/// The base of an item of an `ObjectPoolFF`: it remembers its own place in the pool.
template <class T>
class IObjectPoolFFItem {
public:
    /// Which pool the item is in, and where.
    struct ListNode {
        const void* pool = nullptr;
        /// The pool's `Position`, which cannot be named while `T` is incomplete.
        std::any position;
    };

    ListNode& _pObjectPoolListNode() { return _listNode; }

private:
    ListNode _listNode;
};

/// An `ObjectPool` that frees in constant time, because its items know their nodes.
template <class T>
class ObjectPoolFF : public ObjectPool<T> {
    using Base = ObjectPool<T>;
    using typename Base::Position;

public:
    // The base starts empty, as its constructor would not reach this class's `InitListNode`.
    ObjectPoolFF(int size, typename Base::DInternalAlloc internalAllocFn,
                 typename Base::DInternalFree internalFreeFn = {})
        : Base(0, std::move(internalAllocFn), std::move(internalFreeFn)) {
        this->SetSize(size);
    }

private:
    void InitListNode(Position node) override {
        if (node->value) {
            node->value->_pObjectPoolListNode() = {this, node};
        }
    }

    void ReleaseListNode(Position node) override {
        if (node->value) {
            node->value->_pObjectPoolListNode() = {};
        }
    }

    std::optional<Position> GetActiveListNode(T& obj) override {
        const auto& own = obj._pObjectPoolListNode();
        if (own.pool != this) {
            return std::nullopt;
        }
        const auto node = std::any_cast<Position>(own.position);
        return node->isActive ? std::optional(node) : std::nullopt;
    }
};

} // namespace BraskoEngine
