#pragma once

#include "foundation/pools/IObjectInstantiator.h"

namespace BraskoEngine {

/// Spawns objects from an object source, keeps track of them, and despawns them through the same source.
class ObjectSpawner : public Component {
    ENGINE_TYPE(ObjectSpawner, Component)

public:
    /// A component that hears of every spawn and despawn.
    class IOwner {
    public:
        virtual ~IOwner() = default;

        virtual void OnSpawned(SceneObject& object) = 0;
        virtual void OnDespawn(SceneObject& object) = 0;
    };

    /// A component of a spawned object that hears of its own spawn and despawn.
    class ISpawnObject {
    public:
        virtual ~ISpawnObject() = default;

        virtual SceneObject& _pGameObject() const = 0;
        virtual Ref<ObjectSpawner> _pSpawner() const = 0;
        virtual void _pSpawner(Ref<ObjectSpawner> spawner) = 0;
        virtual void OnSpawned() = 0;
        virtual void OnDespawn() = 0;
    };

    /// Chooses where objects appear.
    class ISpawnPoints {
    public:
        virtual ~ISpawnPoints() = default;

        /// `position` starts as the spawner's own. False when no point can be chosen.
        virtual bool ChooseSpawnPoint(Vector3& position) = 0;
    };

    /// Always the same point.
    class SimpleSpawnPoint : public ISpawnPoints {
    public:
        explicit SimpleSpawnPoint(Vector3 pos = Vector3(0)) : _pos(pos) {}

        bool ChooseSpawnPoint(Vector3& position) override;

    private:
        Vector3 _pos;
    };

    using OnSpawned = Callback<Ref<SceneObject>>;

    bool _pIsValid() const { return _objectInstantiatorInt.Get() != nullptr; }

    Ref<SceneObject> SpawnObject(Vector3 position);
    void SpawnObjects(int count, Vector3 position, const OnSpawned& onSpawned = {});
    /// Without `spawnPoints` the default ones serve, or else the spawner's position. Stops when no point is found.
    void SpawnObjects(int count, ISpawnPoints* spawnPoints, const OnSpawned& onSpawned = {});
    void DespawnObject(SceneObject& object);
    void DespawnAll();

private:
    /// One spawned object.
    struct ObjectData {
        Ref<SceneObject> _gameObject;
        Ref<ISpawnObject> _spawnObject;
    };

    void OnCreate() override;
    void OnFrame() override;

    void Compose();
    bool CanSpawn() const;
    void WarnOfFailure(std::string_view what) const;
    Ref<SceneObject> SpawnObjectInt(Vector3 position, const OnSpawned& onSpawned);
    ObjectData Track(SceneObject& object);
    std::vector<ObjectData>::iterator FindObject(const SceneObject& object);
    void NotifyDespawn(const ObjectData& data) const;
    void Despawn(const ObjectData& data) const;

    Ref<SceneObject> _owner;
    Ref<IOwner> _ownerInt;
    Ref<SceneObject> _objectInstantiator;
    Ref<IObjectInstantiator> _objectInstantiatorInt;
    Ref<SceneObject> _objectContainer;
    Ref<SceneObject> _defaultSpawnPoints;
    Ref<ISpawnPoints> _defaultSpawnPointsInt;
    std::vector<ObjectData> _objects;
    bool _isFailedSpawnError = false;
    bool _isCheckRespawn = false;
};

/// For the components of spawned objects.
class SpawnObjectUtils {
public:
    /// Asks the object's spawner, if it has one, to despawn it.
    static void Despawn(const ObjectSpawner::ISpawnObject& spawnObj);
};

} // namespace BraskoEngine
