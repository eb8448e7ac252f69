#pragma once

#include "foundation/lifecycle/InitialisationJob.h"
#include "foundation/pools/PrefabPool.h"

/// The part of an `InstanceManager` that does not depend on its instances' type: its pool, and when it initialises.
class InstanceManagerBase : public Component, public InitialisationJob {
    ENGINE_TYPE(InstanceManagerBase, Component)

public:
    void SetPrefabPool(PrefabPool* newPrefabPool);
    /// Only for a manager that waits for its owner.
    void Initialize();

    void OnStartInitialising() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Before and after the pool is set up.
    virtual void OnInitializeManager() {}
    virtual void OnManagerInitialized() {}

    EInitializeType _initType = EInitializeType::AWAKE;
    Ref<PrefabPool> _prefabPool;

private:
    virtual void OnCopyAllocated(Ref<SceneObject> copy) = 0;
    virtual void OnCopyFreed(Ref<SceneObject> copy) = 0;

    void InitializeIf(EInitializeType moment);
    void _Initialize();
    void InitPrefabPool();

    bool _isInitialized = false;
};
