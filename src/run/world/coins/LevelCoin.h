#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

class LevelCoinSpawn;
class Player;

/// A pooled coin. It spins, flies to the heroine when she is near, and is collected when it reaches her.
class LevelCoin : public Component {
    ENGINE_TYPE(LevelCoin, Component)

public:
    enum class eState { INACTIVE, ACTIVE, COLLECTED };

    void Spawn(Vector3 position, LevelCoinSpawn& spawner);
    void Despawn();
    void SetCollected(bool withMagnet);
    void WorldOffset(float x) { GetTransform().Move({x, 0, 0}); }
    eState _pState() const { return _state; }

    /// For the manager, at every physics step.
    void FlyTowards(const Player& player);
    /// For the manager, in every frame.
    void Animate();

private:
    float AttractionRadius(const Player& player) const;

    float _flyTowardsRadius = 1.5f;
    float _flyTowardsMagnetRadius = 6;
    float _flyTowardsHelicopterRadius = 10;
    float _collectRadius = 0.5f;
    float _flyTowardsSpeed = 15;
    float _flyTowardsSpeedHelicopter = 20;
    Ref<Renderer> _visibleMesh;
    Ref<ParticleSystem> _collectParticle;

    eState _state = eState::INACTIVE;
    float _collectedTimer = 0;
    float _yRotation = 0;
    Ref<LevelCoinSpawn> _spawner;
};
