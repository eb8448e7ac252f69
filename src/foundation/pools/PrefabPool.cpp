/*
 * Makes copies of templates, keeps them in one list, and lets an ObjectPool track which are free
 * and which are out. Initialize must run before the first allocation: it makes the copies, or
 * takes those stored with the scene, and fills the pool from the list. An allocation tries a free
 * copy first and then, as the policy says, takes the oldest, grows or gives up. Handing out and
 * returning switch the copy on or off, if the settings allow it, and raise an event.
 */
#include "foundation/pools/PrefabPool.h"

#include "engine/app/Application.h"
#include "foundation/collections/ListExtensions.h"

ENGINE_DESCRIBE(PrefabPool::PrefabInfo, type) {
    type.Field("_prefab", &PrefabInfo::_prefab).Field("_count", &PrefabInfo::_count);
}

// The instances and their original count are described along with the settings, because a pool
// filled offline skips CreateInstances and depends on the stored values.
ENGINE_DESCRIBE(PrefabPool, type) {
    type.Field("_initType", &PrefabPool::_initType)
        .Field("_prefabs", &PrefabPool::_prefabs)
        .Field("_instanceName", &PrefabPool::_instanceName)
        .Field("_isShuffleInstances", &PrefabPool::_isShuffleInstances)
        .Field("_isCreateOffline", &PrefabPool::_isCreateOffline)
        .Field("_isEnableDefaultInstanceStateSetting", &PrefabPool::_isEnableDefaultInstanceStateSetting)
        .Field("_instanceContainerOverride", &PrefabPool::_instanceContainerOverride)
        .Field("_onInstantiateFailed", &PrefabPool::_onInstantiateFailed)
        .Field("_isGrowOk", &PrefabPool::_isGrowOk)
        .Field("_isTrackUsage", &PrefabPool::_isTrackUsage)
        .Field("_instances", &PrefabPool::_instances)
        .Field("_origInstanceCount", &PrefabPool::_origInstanceCount);
}

void PrefabPool::OnCreate() {
    if (_initType == EInitializeType::AWAKE) {
        Initialize();
    }
}

void PrefabPool::OnFirstFrame() {
    if (_initType == EInitializeType::START) {
        Initialize();
    }
}

void PrefabPool::Initialize() {
    if (_isInitialized) {
        return;
    }
    if (!_isCreateOffline) {
        CreateInstances();
    }
    PoolInstances();
    if (_isTrackUsage) {
        // The lowest free count starts at the full size and can only fall from there.
        _usageData = UsageData{_instancePool->FreeCount(), 0};
    }
    _isInitialized = true;
}

void PrefabPool::SafeInitialize() {
    if (_initType == EInitializeType::MANUAL) {
        Initialize();
    }
}

Ref<SceneObject> PrefabPool::AllocateFromPool() {
    if (!_isInitialized) {
        Log::Error("{}Not initialized", _pLogTag());
        return nullptr;
    }
    // Free copies come first under every policy; the policy matters only once none is left.
    if (const Ref<SceneObject> copy = AllocateInstanceCore()) {
        return copy;
    }
    if (_pCanReuseInstances()) {
        return ReallocateOldestInstance();
    }
    return _pCanGrow() ? GrowAndReallocateInstance() : Ref<SceneObject>();
}

Ref<SceneObject> PrefabPool::AllocateFromPool(Vector3 position, Quaternion rotation) {
    const Ref<SceneObject> copy = AllocateFromPool();
    if (copy) {
        // The copy is already active and its allocated event already raised, so listeners do not
        // see this position yet.
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    }
    return copy;
}

void PrefabPool::ReturnToPool(SceneObject* copy) {
    if (copy == nullptr) {
        return;
    }
    // The state changes before the copy is freed, so the pool still counts it as active while
    // listeners run.
    SetInstanceStateFree(*copy);
    if (_instancePool) {
        _instancePool->Free(copy);
    }
}

void PrefabPool::ReturnAllToPool() {
    if (!_instancePool) {
        return;
    }
    // Must come before FreeAll, while the pool can still tell which copies are out.
    for (const Ref<SceneObject>& copy : _instancePool->ActiveObjects()) {
        if (copy) {
            SetInstanceStateFree(*copy);
        }
    }
    _instancePool->FreeAll();
}

void PrefabPool::ReportUsage() const {
    if (!_usageData) {
        return;
    }
    // Growth is tested first, because a pool that has grown had run out of free copies and would
    // otherwise be reported as merely used up. Without growth, ten copies with at most seven out
    // at once leave a lowest free count of three.
    if (std::ssize(_instances) > _origInstanceCount) {
        Log::Info(DescribeGrowth());
    } else if (_usageData->_minFreeCount <= 0) {
        Log::Info("{}- Has Used ALL Allocations, Consider Raising", _pLogTag());
    } else {
        Log::Info("{}- Has NOT Used Some Allocations: {}", _pLogTag(), _usageData->_minFreeCount);
    }
}

bool PrefabPool::OfflineCreateInstances() {
    if (!IsOfflineAllowed("create")) {
        return false;
    }
    CreateInstances();
    return true;
}

bool PrefabPool::OfflineDestroyInstances() {
    if (!IsOfflineAllowed("destroy")) {
        return false;
    }
    // The list is emptied first, so it keeps no references to destroyed copies.
    for (const Ref<SceneObject>& copy : std::exchange(_instances, {})) {
        DestroyNow(copy);
    }
    return true;
}

// True for the three growing policies; failing and reusing the oldest both rule growth out.
bool PrefabPool::_pCanGrow() const {
    return _onInstantiateFailed != EInstantiateFailedPolicy::FAIL && !_pCanReuseInstances();
}

bool PrefabPool::_pCanReuseInstances() const {
    return _onInstantiateFailed == EInstantiateFailedPolicy::USE_OLDEST;
}

Transform& PrefabPool::_pInstanceContainerTransform() const {
    return _instanceContainerOverride ? *_instanceContainerOverride : GetTransform();
}

std::string PrefabPool::_pLogTag() const {
    return fmt::format("[PrefabPool:{}] ", Name());
}

std::string PrefabPool::DescribeGrowth() const {
    // Reads the usage data unchecked, so callers must make sure that it exists.
    return fmt::format("{}- Has grown {} times; currSize={}, origSize={}", _pLogTag(), _usageData->_growCount,
                       _instances.size(), _origInstanceCount);
}

bool PrefabPool::IsOfflineAllowed(std::string_view action) const {
    if (Application::IsPlaying()) {
        Log::Error("{}Offline {} not allowed when playing", _pLogTag(), action);
        return false;
    }
    if (!_isCreateOffline) {
        Log::Error("{}Offline {} not allowed by settings", _pLogTag(), action);
    }
    return _isCreateOffline;
}

void PrefabPool::CreateInstances() {
    _instances.clear();
    for (std::size_t entry = 0; entry < _prefabs.size(); ++entry) {
        const PrefabInfo info = _prefabs[entry];
        for (int made = 0; made < info._count && info._prefab; ++made) {
            if (const Ref<SceneObject> copy = CreateInstance(info._prefab)) {
                _instances.push_back(copy);
            } else {
                Log::Warning("{}Failed to instantiate instance {} from prefab '{}'", _pLogTag(), entry,
                             info._prefab->Name());
            }
        }
    }
    // Must happen before PoolInstances, which takes the copies in list order. Without it the
    // copies of one template stay together.
    if (_isShuffleInstances) {
        Extensions::Shuffle(_instances);
    }
    // Counts the copies really made, not those asked for, since failed ones are left out of the
    // list.
    _origInstanceCount = static_cast<int>(_instances.size());
    _growCloneInstanceIdx = 0;
}

Ref<SceneObject> PrefabPool::CreateInstance(const SceneObject* original) {
    if (original == nullptr) {
        return nullptr;
    }
    const Ref<SceneObject> copy = engine::Instantiate(*original, &_pInstanceContainerTransform().Owner());
    if (!copy) {
        return nullptr;
    }
    if (!_instanceName.empty()) {
        copy->SetName(_instanceName);
    }
    // Growth clones copies that are in use, so a new one has to be put into the free state here.
    // This also raises the free event.
    SetInstanceStateFree(*copy);
    return copy;
}

void PrefabPool::PoolInstances() {
    // The counter lives in the function object and goes on where it stopped. When the pool is
    // enlarged it takes the copies appended since, so the order of the list must not change after
    // this.
    const auto takeNextCopy = [this, next = std::size_t{0}]() mutable { return _instances.at(next++); };
    _instancePool.emplace(static_cast<int>(_instances.size()), takeNextCopy);
}

Ref<SceneObject> PrefabPool::AllocateInstanceCore() {
    const Ref<SceneObject> copy = _instancePool->Allocate();
    if (!copy) {
        return nullptr;
    }
    if (_usageData) {
        // Measured after the allocation, so handing out the last copy records zero.
        _usageData->_minFreeCount = std::min(_usageData->_minFreeCount, _instancePool->FreeCount());
    }
    SetInstanceStateAllocated(*copy);
    return copy;
}

Ref<SceneObject> PrefabPool::ReallocateOldestInstance() {
    // Frees the copy in the pool only; its next state change is the one to allocated, without
    // SetInstanceStateFree in between.
    _instancePool->FreeOldest(1);
    return AllocateInstanceCore();
}

Ref<SceneObject> PrefabPool::GrowAndReallocateInstance() {
    // Fixed before the loop, because doubling reads the list size, which the loop changes.
    const int count = GrowthSize();
    if (count <= 0 || _instances.empty()) {
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        // Sources are taken in turn from the original copies, which keeps the mix of templates.
        // With three originals and doubling, the first growth clones copies 0, 1 and 2 and makes
        // six; the next makes twelve.
        _instances.push_back(CreateInstance(_instances.at(_growCloneInstanceIdx)));
        if (++_growCloneInstanceIdx >= _origInstanceCount) {
            _growCloneInstanceIdx = 0;
        }
    }
    // Only now, as the pool fetches the new copies from the end of the list.
    _instancePool->SetSize(_instancePool->Size() + count);
    OnGrow();
    return AllocateInstanceCore();
}

int PrefabPool::GrowthSize() const {
    switch (_onInstantiateFailed) {
    case EInstantiateFailedPolicy::GROW_BY_ORIG:
        return _origInstanceCount;
    case EInstantiateFailedPolicy::GROW_DOUBLE:
        return static_cast<int>(_instances.size());
    default:
        // Serves GROW_BY_ONE; the policies that do not grow never get here from AllocateFromPool.
        return 1;
    }
}

void PrefabPool::OnGrow() {
    // Without usage tracking, growth is neither counted nor warned about.
    if (!_usageData) {
        return;
    }
    ++_usageData->_growCount;
    if (!_isGrowOk) {
        Log::Warning(DescribeGrowth());
    }
}

void PrefabPool::SetInstanceStateFree(SceneObject& copy) {
    if (_isEnableDefaultInstanceStateSetting) {
        copy.SetActive(false);
        SceneObject& container = _pInstanceContainerTransform().Owner();
        if (copy.Parent() != &container) {
            copy.SetParent(&container, eKeep::WORLD);
        }
        // Only the position is reset; a rotation given at allocation stays.
        copy.GetTransform().SetLocalPosition(Vector3(0));
    }
    // Raised even when the default state setting is off, so listeners can do the whole switch
    // themselves.
    _OnSetInstanceStateFree.Raise(&copy);
}

void PrefabPool::SetInstanceStateAllocated(SceneObject& copy) {
    if (_isEnableDefaultInstanceStateSetting) {
        copy.SetActive(true);
    }
    _OnSetInstanceStateAllocated.Raise(&copy);
}
