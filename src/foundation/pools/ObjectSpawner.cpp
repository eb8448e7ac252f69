/*
 * Takes objects from an instantiator, places and activates them, and lists those that are out
 * until they go back to the same instantiator. Compose must run first, since it turns the
 * configured scene objects into the interfaces that the rest works with; without an instantiator
 * nothing spawns. SpawnObject and SpawnObjects both end in SpawnObjectInt, DespawnObject and
 * DespawnAll both in Despawn. The owner and the spawned object itself hear of spawns and despawns
 * on these paths.
 */
#include "foundation/pools/ObjectSpawner.h"

namespace BraskoEngine {
namespace {

/// Finds the interface on an optional object, and reports an object that lacks it.
template <class Interface>
Ref<Interface> Resolve(const Ref<SceneObject>& object, std::string_view role) {
    // No object at all gives an empty result without a message, so optional settings may stay
    // blank.
    const Ref<Interface> found = object ? object->GetComponent<Interface>() : Ref<Interface>();
    if (object && !found) {
        Log::Error("[ObjectSpawner] Bad {}", role);
    }
    return found;
}

} // namespace

ENGINE_DESCRIBE(ObjectSpawner, type) {
    type.Field("_owner", &ObjectSpawner::_owner)
        .Field("_objectInstantiator", &ObjectSpawner::_objectInstantiator)
        .Field("_objectContainer", &ObjectSpawner::_objectContainer)
        .Field("_defaultSpawnPoints", &ObjectSpawner::_defaultSpawnPoints)
        .Field("_isFailedSpawnError", &ObjectSpawner::_isFailedSpawnError);
}

bool ObjectSpawner::SimpleSpawnPoint::ChooseSpawnPoint(Vector3& position) {
    position = _pos;
    return true;
}

// The position is used as it is; the default spawn points play no part here.
Ref<SceneObject> ObjectSpawner::SpawnObject(Vector3 position) {
    return CanSpawn() ? SpawnObjectInt(position, {}) : Ref<SceneObject>();
}

void ObjectSpawner::SpawnObjects(int count, Vector3 position, const OnSpawned& onSpawned) {
    SimpleSpawnPoint point(position);
    SpawnObjects(count, &point, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, ISpawnPoints* spawnPoints, const OnSpawned& onSpawned) {
    if (!CanSpawn()) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        ISpawnPoints* points = spawnPoints != nullptr ? spawnPoints : _defaultSpawnPointsInt.Get();
        // Set anew for each object, so ChooseSpawnPoint starts from the spawner's position and not
        // from the last choice.
        Vector3 position = GetTransform().Position();
        if (points != nullptr && !points->ChooseSpawnPoint(position)) {
            // Objects already spawned stay: if the third of five finds no point, two remain out.
            WarnOfFailure("Failed to choose spawn point");
            return;
        }
        SpawnObjectInt(position, onSpawned);
    }
}

void ObjectSpawner::DespawnObject(SceneObject& object) {
    if (!_pIsValid()) {
        return;
    }
    const auto entry = FindObject(object);
    if (entry == _objects.end()) {
        Log::Warning("[ObjectSpawner] Cannot despawn object");
        return;
    }
    // The entry goes first, because those who are told may spawn and despawn.
    const ObjectData data = *entry;
    _objects.erase(entry);
    Despawn(data);
}

void ObjectSpawner::DespawnAll() {
    if (!_pIsValid()) {
        return;
    }
    // The list is emptied before anyone is told, so a callback that spawns or despawns does not
    // change the list being walked.
    for (const ObjectData& data : std::exchange(_objects, {})) {
        Despawn(data);
    }
}

void ObjectSpawner::OnCreate() {
    Compose();
    // Needs the instantiator that Compose has just found. Where instances are not reused, Track
    // can skip its search.
    _isCheckRespawn = _pIsValid() && _objectInstantiatorInt->_pCanReuseInstances();
}

void ObjectSpawner::OnFrame() {
    // Entries whose object has gone by another way are dropped without OnDespawn.
    std::erase_if(_objects, [](const ObjectData& data) { return !data._gameObject; });
}

void ObjectSpawner::Compose() {
    _ownerInt = Resolve<IOwner>(_owner, "owner");
    _objectInstantiatorInt = Resolve<IObjectInstantiator>(_objectInstantiator, "object instantiator");
    if (!_objectInstantiator) {
        Log::Error("[ObjectSpawner] No object instantiator");
    }
    _defaultSpawnPointsInt = Resolve<ISpawnPoints>(_defaultSpawnPoints, "spawn points");
}

bool ObjectSpawner::CanSpawn() const {
    if (!_pIsValid()) {
        WarnOfFailure("Cannot spawn objects");
    }
    return _pIsValid();
}

void ObjectSpawner::WarnOfFailure(std::string_view what) const {
    if (_isFailedSpawnError) {
        Log::Warning("[ObjectSpawner] {}", what);
    }
}

Ref<SceneObject> ObjectSpawner::SpawnObjectInt(Vector3 position, const OnSpawned& onSpawned) {
    const Ref<SceneObject> object = _objectInstantiatorInt->CreateInstance();
    if (!object) {
        WarnOfFailure("Failed to instantiate object");
        return nullptr;
    }
    // Comes before the setup, so a reused object ends its former life before it is moved, and
    // before the callbacks, so they can already despawn the object.
    const ObjectData data = Track(*object);
    if (_objectContainer) {
        object->SetParent(_objectContainer, eKeep::WORLD);
    }
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
    if (_ownerInt) {
        _ownerInt->OnSpawned(*object);
    }
    if (data._spawnObject) {
        // Set before OnSpawned, so that the object can reach its spawner in that call.
        data._spawnObject->_pSpawner(this);
        data._spawnObject->OnSpawned();
    }
    onSpawned(object);
    return object;
}

ObjectSpawner::ObjectData ObjectSpawner::Track(SceneObject& object) {
    // If a source of two copies reuses the oldest, a third spawn brings back the first object: its
    // entry is found, its despawn is announced, and the list stays at two.
    const auto entry = _isCheckRespawn ? FindObject(object) : _objects.end();
    if (entry == _objects.end()) {
        return _objects.emplace_back(ObjectData{&object, object.GetComponent<ISpawnObject>()});
    }
    // A copy, because the callbacks may change the list and invalidate the iterator.
    const ObjectData reused = *entry;
    NotifyDespawn(reused);
    return reused;
}

std::vector<ObjectSpawner::ObjectData>::iterator ObjectSpawner::FindObject(const SceneObject& object) {
    return std::ranges::find_if(_objects, [&](const ObjectData& data) { return data._gameObject.Get() == &object; });
}

void ObjectSpawner::NotifyDespawn(const ObjectData& data) const {
    if (data._spawnObject) {
        data._spawnObject->OnDespawn();
        // Cleared only after OnDespawn, which can therefore still ask for the spawner.
        data._spawnObject->_pSpawner(nullptr);
    }
    if (data._gameObject && _ownerInt) {
        _ownerInt->OnDespawn(*data._gameObject);
    }
}

void ObjectSpawner::Despawn(const ObjectData& data) const {
    // Listeners are told while the object is still out, before its source takes it back.
    NotifyDespawn(data);
    if (data._gameObject) {
        _objectInstantiatorInt->DestroyInstance(data._gameObject);
    }
}

void SpawnObjectUtils::Despawn(const ObjectSpawner::ISpawnObject& spawnObj) {
    // A despawn clears the spawner, so asking a second time does nothing.
    if (const Ref<ObjectSpawner> spawner = spawnObj._pSpawner()) {
        spawner->DespawnObject(spawnObj._pGameObject());
    }
}

} // namespace BraskoEngine
