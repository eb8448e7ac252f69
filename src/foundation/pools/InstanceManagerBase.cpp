/*
 * Sets up a manager's pool at the moment that `_initType` selects: on creation, at the first
 * frame, during the initialisation job or by an explicit call. Each way leads to `_Initialize`,
 * which runs the derived class's hooks around `InitPrefabPool`. From then on the pool's events
 * arrive at `OnCopyAllocated` and `OnCopyFreed`.
 */
#include "foundation/pools/InstanceManagerBase.h"

ENGINE_DESCRIBE(InstanceManagerBase, type) {
    type.Field("_initType", &InstanceManagerBase::_initType).Field("_prefabPool", &InstanceManagerBase::_prefabPool);
}

void InstanceManagerBase::SetPrefabPool(PrefabPool* newPrefabPool) {
    if (newPrefabPool == _prefabPool.Get()) {
        return;
    }
    _prefabPool = newPrefabPool;
    // Before the first initialisation the pool is only stored, and `_Initialize` sets it up later.
    if (_isInitialized) {
        Log::Warning("[InstanceManager] SetPrefabPool: Reinitializing prefab pool");
        InitPrefabPool();
    }
}

void InstanceManagerBase::Initialize() {
    if (_initType != EInitializeType::MANUAL) {
        Log::Error("[InstanceManager] Initialize: Unexpected init type: {}", EnumName(_initType));
        return;
    }
    _Initialize();
}

void InstanceManagerBase::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    InitializeIf(EInitializeType::INIT_FACADE);
    // Reached for every `_initType`, so the job also finishes for a manager that initialises at
    // another moment.
    _initState = InitialisationState::FINISHED;
}

void InstanceManagerBase::OnCreate() {
    InitializeIf(EInitializeType::AWAKE);
}

void InstanceManagerBase::OnFirstFrame() {
    InitializeIf(EInitializeType::START);
}

void InstanceManagerBase::InitializeIf(EInitializeType moment) {
    if (_initType == moment) {
        _Initialize();
    }
}

void InstanceManagerBase::_Initialize() {
    if (_isInitialized) {
        Log::Warning("[InstanceManager] _Initialize: Reinitializing");
    }
    OnInitializeManager();
    InitPrefabPool();
    // Set before the last hook, so a pool that the hook swaps in through `SetPrefabPool` is set up
    // at once. One swapped in by the first hook of a first initialisation is picked up by
    // `InitPrefabPool` above.
    _isInitialized = true;
    OnManagerInitialized();
}

void InstanceManagerBase::InitPrefabPool() {
    if (_prefabPool) {
        // Subscribing comes before the pool's initialisation, so that events raised during it
        // already reach the manager.
        _prefabPool->_OnSetInstanceStateAllocated.Subscribe(this, &InstanceManagerBase::OnCopyAllocated);
        _prefabPool->_OnSetInstanceStateFree.Subscribe(this, &InstanceManagerBase::OnCopyFreed);
        _prefabPool->SafeInitialize();
    }
}
