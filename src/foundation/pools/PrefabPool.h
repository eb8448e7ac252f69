#pragma once

#include "foundation/lifecycle/EInitializeType.h"
#include "foundation/pools/IObjectInstantiator.h"
#include "foundation/pools/ObjectPool.h"

/// Owns copies of one or more templates, made up front and kept inactive, and hands them out and takes them back.
class PrefabPool : public Component, public BraskoEngine::IObjectInstantiator {
    ENGINE_TYPE(PrefabPool, Component)

public:
    /// What happens when every copy is in use.
    enum class EInstantiateFailedPolicy { FAIL, USE_OLDEST, GROW_BY_ONE, GROW_BY_ORIG, GROW_DOUBLE };

    /// A template and the number of its copies.
    struct PrefabInfo {
        ENGINE_STRUCT(PrefabInfo)

        Ref<SceneObject> _prefab;
        int _count = 0;
    };

    /// Does nothing after its first call.
    void Initialize();
    /// Initialises only a pool that waits for its owner.
    void SafeInitialize();

    /// Empty when no copy is free and the policy gives none.
    Ref<SceneObject> AllocateFromPool();
    Ref<SceneObject> AllocateFromPool(Vector3 position, Quaternion rotation);
    void ReturnToPool(SceneObject* copy);
    void ReturnAllToPool();

    // The same, for code that treats the pool as if it made and destroyed objects.
    Ref<SceneObject> Instantiate() { return AllocateFromPool(); }
    Ref<SceneObject> Instantiate(Vector3 position, Quaternion rotation) { return AllocateFromPool(position, rotation); }
    void Destroy(SceneObject* copy) { ReturnToPool(copy); }
    void DestroyAllInstances() { ReturnAllToPool(); }
    Ref<SceneObject> CreateInstance() override { return AllocateFromPool(); }
    void DestroyInstance(SceneObject* instance) override { ReturnToPool(instance); }

    /// Logs whether the pool's size suited its use. Needs `_isTrackUsage`.
    void ReportUsage() const;
    /// For tools, while the game is not playing: makes the copies that are stored with the scene.
    bool OfflineCreateInstances();
    bool OfflineDestroyInstances();

    bool _pIsInitialised() const { return _isInitialized; }
    int _pActiveCount() const { return _instancePool ? _instancePool->ActiveCount() : 0; }
    bool _pCanGrow() const;
    bool _pCanReuseInstances() const override;
    Transform& _pInstanceContainerTransform() const;

    // Settings, from content or from the code that makes the pool, before it is initialised.
    EInitializeType _initType = EInitializeType::MANUAL;
    std::vector<PrefabInfo> _prefabs;
    std::string _instanceName;
    bool _isShuffleInstances = false;
    bool _isCreateOffline = false;
    /// Whether the pool itself switches copies on and off, and moves returned ones into the container.
    bool _isEnableDefaultInstanceStateSetting = true;
    Ref<Transform> _instanceContainerOverride;
    EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
    bool _isGrowOk = false;
    bool _isTrackUsage = false;

    Event<Ref<SceneObject>> _OnSetInstanceStateAllocated;
    /// Also raised for each new copy.
    Event<Ref<SceneObject>> _OnSetInstanceStateFree;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// How much of the pool was ever used.
    struct UsageData {
        int _minFreeCount = 0;
        int _growCount = 0;
    };

    std::string _pLogTag() const;
    std::string DescribeGrowth() const;
    bool IsOfflineAllowed(std::string_view action) const;

    void CreateInstances();
    Ref<SceneObject> CreateInstance(const SceneObject* original);
    void PoolInstances();
    Ref<SceneObject> AllocateInstanceCore();
    Ref<SceneObject> ReallocateOldestInstance();
    Ref<SceneObject> GrowAndReallocateInstance();
    int GrowthSize() const;
    void OnGrow();
    void SetInstanceStateFree(SceneObject& copy);
    void SetInstanceStateAllocated(SceneObject& copy);

    std::vector<Ref<SceneObject>> _instances;
    int _origInstanceCount = 0;
    int _growCloneInstanceIdx = 0;
    bool _isInitialized = false;
    std::optional<BraskoEngine::ObjectPool<SceneObject>> _instancePool;
    std::optional<UsageData> _usageData;
};
