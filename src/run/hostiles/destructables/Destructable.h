/*
 * Base of the props that can be shot: it holds the state, the pieces and the timer, and answers
 * the questions a Target is asked. A pool initialises each prop once, then spawns and despawns it
 * many times. Derived kinds add to Spawn, OnFrame and OnDestroyed; an override of the first two
 * must call the base, which does the resetting and the despawning.
 */
#pragma once

#include "inrun_ui/hud/HUDSlideTextController.h"
#include "run/combat/Target.h"

namespace engine {
class ParticleSystem;
class RigidBody;
} // namespace engine

class DestructablePool;

/// A prop that one bullet shoots to pieces.
class Destructable : public Target {
    ENGINE_TYPE(Destructable, Target)

public:
    enum class eType { NONE = -1, BARREL, CCTV, AMMO_DUMP };
    enum class eState { INACTIVE, ACTIVE, DESTROYED };

    // Called once, before any spawn. A second call would add the same pieces again.
    void Initialise(DestructablePool& pool);
    virtual void Spawn(Vector3 position, Quaternion rotation, int targetPriority);
    void Despawn();
    /// Only the first call after a spawn has any effect.
    void Destroy();
    void WorldOffset(float x) { GetTransform().Move({x, 0, 0}); }

    bool _pIsDestroyed() const { return _state == eState::DESTROYED; }
    bool _pTargetable() const;
    int _pScore() const { return _score; }
    int _pTargetPriority() const { return _targetPriority; }

    Ref<Transform> GetShootAtTransform() const override;
    bool CanInjurePlayer() const override { return false; }
    int GetTargetPriority() const override { return _targetPriority; }
    // Health is all or nothing: 1 while whole, 0 once destroyed or put away.
    float GetHealth() const override { return _state == eState::ACTIVE ? 1 : 0; }
    float GetMaxHealth() const override { return 1; }

protected:
    void OnFrame() override;
    /// What each kind adds, once the pieces are flying.
    virtual void OnDestroyed() {}

    // Shows or hides the pieces alone, for kinds that have a separate whole model.
    void ShowPieces(bool isShown);

private:
    /// A piece, and where it lies in the whole.
    struct RigidBodyConfig {
        void Reset() const;
        void Activate(Vector3 velocity, Vector3 angularVelocity) const;

        Ref<RigidBody> _rb;
        // Relative to the piece's parent, as is the rotation.
        Vector3 _position;
        Quaternion _rotation;
    };

    void EnableShootColliders(bool isEnabled);

    eType _type = eType::NONE;
    Vector3 _destroyVelocity{8, 2, 1};
    Vector3 _destroyVelocityRandom{1};
    Vector3 _destroyRotation{2};
    Vector3 _destroyRotationRandom{1};
    Ref<ParticleSystem> _destroyParticles;
    // Seconds from destruction to despawn. An intact prop does not age.
    float _maxLife = 6;
    HUDSlideTextController::eText _popUpText = HUDSlideTextController::eText::NONE;
    int _score = 0;

    eState _state = eState::INACTIVE;
    std::vector<RigidBodyConfig> _rigidBodies;
    std::vector<Ref<Collider>> _shootColliders;
    // Not owned. The pool must outlive the prop and stay at the same address.
    DestructablePool* _pool = nullptr;
    // Runs down only while the prop is destroyed; Destroy sets it to _maxLife.
    float _despawnTimer = 0;
    int _targetPriority = 0;
};
