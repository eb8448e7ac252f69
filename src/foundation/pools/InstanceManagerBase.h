#pragma once

#include "foundation/lifecycle/IInitialisationTarget.h"
#include "foundation/pools/PrefabPool.h"

/// The part of an `InstanceManager` that does not depend on its instances' type: its pool, and when it initialises.
class InstanceManagerBase : public Component, public IInitialisationTarget {
    ENGINE_TYPE(InstanceManagerBase, Component)

public:
    void SetPrefabPool(PrefabPool* newPrefabPool);
    /// Only for a manager that waits for its owner.
    void Initialize();

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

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
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
