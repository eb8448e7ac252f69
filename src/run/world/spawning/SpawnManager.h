#pragma once

#include "run/world/spawning/SpawnPool.h"

/// The base of the scene's managers of pooled run objects. Sections hand it their spawn points, and it uses each once,
/// when the window that travels with the camera reaches it.
///
/// A manager `T` builds its pools in `Initialise`, announces them with `AddPool`, and implements `SpawnAt`. It is
/// described as `ENGINE_TYPE(T, Component)`.
template <class T, class SpawnPoint>
class SpawnManager : public Component {
public:
    using SpawnPoints = std::vector<Ref<SpawnPoint>>;

    static Ref<T> _pInstance() { return _instance; }

    /// Once for each gameplay scene.
    virtual void Initialise() = 0;

    void AddSpawnLocations(const SpawnPoints& points) {
        for (const Ref<SpawnPoint>& point : points) {
            if (Accepts(*point)) {
                _spawnLocations.push_back(point);
            }
        }
    }

    /// Despawns what lies left of the window, and spawns at the waiting points that it has reached.
    void SetViewPoint(float left, float right) {
        for (ISpawnPool* pool : _pools) {
            pool->DeactivateOffScreen(left);
        }
        for (const Ref<SpawnPoint>& point : std::exchange(_spawnLocations, {})) {
            if (!point) {
                // Its section was discarded by a reset of the level alone.
                continue;
            }
            if (point->GetTransform().Position().x < right) {
                SpawnAt(*point);
            } else {
                _spawnLocations.push_back(point);
            }
        }
    }

    virtual void WorldOffset(float x) {
        for (ISpawnPool* pool : _pools) {
            pool->WorldOffset(x);
        }
    }

    /// Despawns everything and forgets the waiting points.
    virtual void Reset() {
        for (ISpawnPool* pool : _pools) {
            pool->Reset();
        }
        _spawnLocations.clear();
    }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }

    /// The pool must stay where it is for as long as the manager lives.
    void AddPool(ISpawnPool& pool) { _pools.push_back(&pool); }

    /// Whether a point that a section offers is to be used.
    virtual bool Accepts(const SpawnPoint& /*point*/) const { return true; }
    virtual void SpawnAt(SpawnPoint& point) = 0;

private:
    static inline Ref<T> _instance;

    std::vector<ISpawnPool*> _pools;
    SpawnPoints _spawnLocations;
};
