#pragma once

#include "foundation/pools/InstanceManagerBase.h"

#include <list>

/// How a managed object asks its owner to release it.
template <class ObjectT>
class IObjectDestroyer {
public:
    virtual ~IObjectDestroyer() = default;

    virtual void DestroyObject(ObjectT& obj) = 0;
};

template <class InstanceT, class SingletonT = void>
class InstanceManager;

/// Hands out components of one type from a `PrefabPool`, and lists those that are in use.
template <class InstanceT>
class InstanceManager<InstanceT, void> : public InstanceManagerBase, public IObjectDestroyer<InstanceT> {
public:
    using InstanceList = std::list<Ref<InstanceT>>;

    /// An instance's place in a manager's list. It has none while `manager` is empty.
    struct ListNode {
        Ref<InstanceManager> manager;
        typename InstanceList::iterator position;
    };

    /// What `InstanceT` implements.
    class IInstance {
    public:
        virtual ~IInstance() = default;

        ListNode& _pInstanceListNode() { return _listNode; }
        /// Empty while the instance is not handed out.
        virtual void _pInstanceDestroyer(Ref<IObjectDestroyer<InstanceT>> destroyer) = 0;
        virtual void OnInstanceCreated() = 0;
        virtual void OnDestroyInstance() = 0;

    private:
        ListNode _listNode;
    };

    /// In the order they were handed out.
    const InstanceList& _pInstanceList() const { return _activeList; }
    /// A snapshot of the same.
    std::vector<Ref<InstanceT>> _pInstances() const { return {_activeList.begin(), _activeList.end()}; }

    /// Empty when the pool has no copy to give.
    Ref<InstanceT> CreateInstance() {
        const Ref<InstanceT> inst = InstanceOn(_prefabPool->AllocateFromPool());
        if (!inst) {
            return nullptr;
        }
        // A pool that reuses its oldest copy hands out one that is still listed.
        Unlink(*inst);
        IInstance& managed = *inst;
        managed._pInstanceListNode() = {this, _activeList.insert(_activeList.end(), inst)};
        managed._pInstanceDestroyer(this);
        OnInstanceCreated(*inst);
        managed.OnInstanceCreated();
        return inst;
    }

    void DestroyInstance(InstanceT& inst) {
        IInstance& managed = inst;
        managed.OnDestroyInstance();
        OnDestroyInstance(inst);
        Unlink(inst);
        managed._pInstanceDestroyer(nullptr);
        _prefabPool->ReturnToPool(&inst.Owner());
    }

    void DestroyAllInstances() {
        for (const Ref<InstanceT>& inst : _pInstances()) {
            if (inst && inst->_pInstanceListNode().manager) {
                DestroyInstance(*inst);
            }
        }
        _activeList.remove_if([](const Ref<InstanceT>& inst) { return !inst; });
    }

    void DestroyObject(InstanceT& inst) override { DestroyInstance(inst); }

protected:
    virtual void OnInstanceCreated(InstanceT& /*inst*/) {}
    virtual void OnDestroyInstance(InstanceT& /*inst*/) {}
    virtual void OnSetInstanceStateAllocated(InstanceT& inst) { inst.Owner().SetActive(true); }
    virtual void OnSetInstanceStateFree(InstanceT& inst) { inst.Owner().SetActive(false); }

private:
    static Ref<InstanceT> InstanceOn(const Ref<SceneObject>& copy) {
        return copy ? copy->GetComponent<InstanceT>() : Ref<InstanceT>();
    }

    static void Unlink(IInstance& inst) {
        const ListNode node = std::exchange(inst._pInstanceListNode(), {});
        if (node.manager) {
            node.manager->_activeList.erase(node.position);
        }
    }

    void OnCopyAllocated(Ref<SceneObject> copy) override {
        if (const Ref<InstanceT> inst = InstanceOn(copy)) {
            OnSetInstanceStateAllocated(*inst);
        }
    }

    void OnCopyFreed(Ref<SceneObject> copy) override {
        if (const Ref<InstanceT> inst = InstanceOn(copy)) {
            OnSetInstanceStateFree(*inst);
        }
    }

    InstanceList _activeList;
};

/// The same for a manager `SingletonT` of which only one exists. A second one destroys its object.
template <class InstanceT, class SingletonT>
class InstanceManager : public InstanceManager<InstanceT> {
public:
    static Ref<SingletonT> _pInstance() { return _instance; }

protected:
    void OnCreate() override {
        if (_instance) {
            Destroy(&this->Owner());
            return;
        }
        _instance = static_cast<SingletonT*>(this);
        InstanceManager<InstanceT>::OnCreate();
    }

    void OnDestroy() override {
        if (_instance.Get() == this) {
            _instance = nullptr;
        }
    }

private:
    static inline Ref<SingletonT> _instance;
};
