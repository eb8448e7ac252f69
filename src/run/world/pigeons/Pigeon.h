#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

/// Marks where a pigeon sits. It flies off along the marker's forward direction.
class PigeonSpawn : public Component {
    ENGINE_TYPE(PigeonSpawn, Component)
};

/// A pooled pigeon that idles until the heroine scares it away.
class Pigeon : public Component {
    ENGINE_TYPE(Pigeon, Component)

public:
    enum class eState { INACTIVE, IDLE, FLYING };

    void Initialise();
    void Spawn(const PigeonSpawn& point);
    void Despawn();
    void WorldOffset(float x) { GetTransform().Move({x, 0, 0}); }
    eState _pState() const { return _state; }

private:
    void OnFrame() override;
    void Watch();
    void ScheduleCheck();
    void TakeOff();
    void Fly();

    /// One sound serves a whole flock.
    static inline float _nextScatterSoundTime = 0;

    eState _state = eState::IDLE;
    Ref<Animator> _animator;
    float _nextCheckTime = 0;
    Vector3 _flyDirection;
    float _speed = 0;
    float _despawnTime = 0;
};
