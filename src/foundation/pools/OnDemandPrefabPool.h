#pragma once

#include "foundation/pools/PrefabPool.h"

/// A pool of one template that makes itself on first use, lasts across scenes and grows by doubling.
/// `PoolType` is the deriving class, which names `PrefabPool` as its base in `ENGINE_TYPE`; `PrefabType` is the
/// component that each copy carries.
template <class PoolType, class PrefabType>
class OnDemandPrefabPool : public PrefabPool {
public:
    static constexpr int INIT_POOL_SIZE = 16;

    static Ref<PoolType> _pInstance() {
        if (!_sInstance) {
            const Ref<SceneObject> object = SceneObject::Create(ShortTypeName(typeid(PoolType)));
            object->KeepAcrossScenes();
            _sInstance = object->AddComponent<PoolType>();
        }
        return _sInstance;
    }

    Ref<PrefabType> InstantiateTyped() {
        const Ref<SceneObject> copy = AllocateFromPool();
        return copy ? copy->GetComponent<PrefabType>() : Ref<PrefabType>();
    }

    using PrefabPool::Destroy;
    void Destroy(PrefabType* instance) { ReturnToPool(instance != nullptr ? &instance->Owner() : nullptr); }

protected:
    /// Without a template the pool stays uninitialised.
    virtual Ref<SceneObject> _pPrefab() const = 0;

    void OnCreate() override { InitialiseBase(); }

    void InitialiseBase() {
        const Ref<SceneObject> prefab = _pPrefab();
        if (!prefab) {
            return;
        }
        _initType = EInitializeType::MANUAL;
        _prefabs = {{prefab, INIT_POOL_SIZE}};
        _instanceName = prefab->Name() + " (Clone)";
        _isShuffleInstances = false;
        _isCreateOffline = false;
        _onInstantiateFailed = EInstantiateFailedPolicy::GROW_DOUBLE;
        _isGrowOk = true;
        Initialize();
    }

private:
    static inline Ref<PoolType> _sInstance;
};
