#pragma once

#include "engine/Engine.h"

namespace engine {
class Collider;
class ParticleSystem;
class RigidBody;
} // namespace engine

class LevelObstaclePool;

/// Street furniture that the heroine can run on, and that flies apart when she runs into it.
class LevelObstacle : public Component {
    ENGINE_TYPE(LevelObstacle, Component)

public:
    enum class eType {
        NONE = -1,
        AC_UNIT,
        GERMAN_TRASH,
        PLANT_ALOE,
        PLANT_CACTUS,
        PLANT_LEAFY,
        PLANTER,
        ROAD_BARRIER,
        ROAD_SIGN,
        SATELLITE,
        TURKISH_TRASH,
        GERMAN_TRASH_LARGE,
        PLANTER_LARGE,
        PLANTER_MEDIUM
    };
    enum class eState { INACTIVE, ACTIVE, DESTROYED };

    void Initialise(LevelObstaclePool& pool);
    void Spawn(Vector3 position);
    void Despawn();
    void OnPlayerHit();
    void WorldOffset(float x) { GetTransform().Move({x, 0, 0}); }
    bool _pIsDestroyed() const { return _state == eState::DESTROYED; }

private:
    /// A piece, and where it sits in the whole obstacle.
    struct RigidBodyConfig {
        Ref<RigidBody> _rb;
        Vector3 _position;
        Quaternion _rotation;
    };

    void OnFrame() override;
    void SetRunnable(bool isRunnable);

    eType _type = eType::NONE;
    Vector3 _hitVelocity{8, 2, 1};
    Vector3 _hitVelocityRandom{1, 1, 1};
    Vector3 _hitRotation{2, 2, 2};
    Vector3 _hitRotationRandom{1, 1, 1};
    Ref<ParticleSystem> _triggerParticles;
    float _maxLife = 6;

    eState _state = eState::INACTIVE;
    std::vector<RigidBodyConfig> _rigidBodies;
    float _despawnTimer = 0;
    LevelObstaclePool* _pool = nullptr;
    std::vector<Ref<Collider>> _runnableSurfaces;
};

/// Marks where an obstacle stands in a section.
class LevelObstacleSpawn : public Component {
    ENGINE_TYPE(LevelObstacleSpawn, Component)

public:
    LevelObstacle::eType _pType() const { return _type; }
    int _pRequiredDifficultyLevel() const { return _requiredDifficultyLevel; }

private:
    void OnCreate() override;

    LevelObstacle::eType _type = LevelObstacle::eType::AC_UNIT;
    int _requiredDifficultyLevel = 0;
};

/// Labels a trigger as a part of an obstacle. Contacts are found by the heroine's path, so it has no effect.
class LevelObstacleTrigger : public Component {
    ENGINE_TYPE(LevelObstacleTrigger, Component)

public:
    void Initialise(LevelObstacle& owner);
    Ref<Collider> _pCollider() const { return _collider; }

private:
    bool _killPlayer = false;
    Ref<Collider> _collider;
    Ref<LevelObstacle> _obstacle;
};
