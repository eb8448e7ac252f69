/*
 * Runs an obstacle through its three states: inactive in the pool, standing in the level, and
 * broken into flying pieces. Initialise records how the pieces fit together, Spawn restores that
 * arrangement, and OnPlayerHit releases the pieces to the physics. A broken obstacle counts down
 * and returns itself to the pool, ready for Spawn again.
 */
#include "run/world/obstacles/LevelObstacle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/GlobalDefines.h"
#include "run/world/obstacles/ObstacleManager.h"

namespace {

// Adds a random share of the spread on each axis separately and never subtracts: a base of 8 with
// a spread of 1 gives 8 to 9.
Vector3 Scatter(Vector3 base, Vector3 spread) {
    return base + spread * Vector3{Random::Value(), Random::Value(), Random::Value()};
}

} // namespace

ENGINE_DESCRIBE(LevelObstacle, type) {
    type.Field("_type", &LevelObstacle::_type)
        .Field("_hitVelocity", &LevelObstacle::_hitVelocity)
        .Field("_hitVelocityRandom", &LevelObstacle::_hitVelocityRandom)
        .Field("_hitRotation", &LevelObstacle::_hitRotation)
        .Field("_hitRotationRandom", &LevelObstacle::_hitRotationRandom)
        .Field("_triggerParticles", &LevelObstacle::_triggerParticles)
        .Field("_maxLife", &LevelObstacle::_maxLife);
}

void LevelObstacle::Initialise(LevelObstaclePool& pool) {
    _pool = &pool;
    for (const Ref<RigidBody>& body : Owner().GetComponentsInChildren<RigidBody>()) {
        // Local poses stay valid wherever the obstacle is placed later. They have to be read now,
        // before a hit can scatter the pieces.
        _rigidBodies.push_back({body, body->GetTransform().LocalPosition(), body->GetTransform().LocalRotation()});
    }
    for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) {
        if (collider->Owner().Layer() == GlobalDefines::LAYER_RUNNABLESURFACEOBSTACLE) {
            _runnableSurfaces.push_back(collider);
        }
    }
    // Starts the obstacle as a free member. Despawn reports to the pool, so _pool must be set by
    // now.
    Despawn();
}

void LevelObstacle::Spawn(Vector3 position) {
    _pool->SetActive(*this, true);
    _state = eState::ACTIVE;
    GetTransform().SetPosition(position);
    for (const RigidBodyConfig& piece : _rigidBodies) {
        // Kinematic first, so that the physics no longer drives the piece while it is put back in
        // its place.
        piece._rb->SetKinematic(true);
        piece._rb->GetTransform().SetLocalPosition(piece._position);
        piece._rb->GetTransform().SetLocalRotation(piece._rotation);
    }
    // Undoes the switching off by an earlier hit.
    SetRunnable(true);
    Owner().SetActive(true);
}

void LevelObstacle::Despawn() {
    _pool->SetActive(*this, false);
    _state = eState::INACTIVE;
    if (_triggerParticles) {
        _triggerParticles->StopAndClear();
    }
    Owner().SetActive(false);
}

void LevelObstacle::OnPlayerHit() {
    // A further hit must not launch the pieces anew or restart the countdown.
    if (_pIsDestroyed()) {
        return;
    }
    _state = eState::DESTROYED;
    // The surfaces go at once, so that the heroine cannot run on pieces in flight.
    SetRunnable(false);
    for (const RigidBodyConfig& piece : _rigidBodies) {
        piece._rb->SetKinematic(false);
        piece._rb->SetVelocity(Scatter(_hitVelocity, _hitVelocityRandom));
        piece._rb->SetAngularVelocity(Scatter(_hitRotation, _hitRotationRandom));
    }
    if (_triggerParticles) {
        _triggerParticles->Play();
    }
    _despawnTimer = _maxLife;
}

// Only a broken obstacle counts down, by default for 6 seconds; an intact one has no time limit
// and is left to the pool.
void LevelObstacle::OnFrame() {
    if (!_pIsDestroyed()) {
        return;
    }
    _despawnTimer -= Time::Delta();
    if (_despawnTimer <= 0) {
        Despawn();
    }
}

// Affects just the colliders on the runnable layer that Initialise picked out; others keep their
// state.
void LevelObstacle::SetRunnable(bool isRunnable) {
    for (const Ref<Collider>& collider : _runnableSurfaces) {
        collider->SetEnabled(isRunnable);
    }
}

ENGINE_DESCRIBE(LevelObstacleSpawn, type) {
    type.Field("_type", &LevelObstacleSpawn::_type)
        .Field("_requiredDifficultyLevel", &LevelObstacleSpawn::_requiredDifficultyLevel);
}

void LevelObstacleSpawn::OnCreate() {
    // The marker needs no active object, as only its data and position are read. LevelSection
    // therefore includes inactive objects when it gathers these points.
    Owner().SetActive(false);
}

ENGINE_DESCRIBE(LevelObstacleTrigger, type) {
    type.Field("_killPlayer", &LevelObstacleTrigger::_killPlayer);
}

void LevelObstacleTrigger::Initialise(LevelObstacle& owner) {
    _obstacle = &owner;
    _collider = GetComponent<Collider>();
}
