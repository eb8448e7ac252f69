/*
 * Carries a pooled prop through its cycle: Initialise records the pieces as they lie, Spawn puts
 * them back together, Destroy throws them apart and Despawn hides the whole for reuse. The state
 * decides what each frame does: a destroyed prop counts down to its own despawn, and an inactive
 * one is left alone. Initialise must run first, since the other steps use the pool, the pieces and
 * the colliders that it stores.
 */
#include "run/hostiles/destructables/Destructable.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/GlobalDefines.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/score/ScoreManager.h"
#include "shell/startup/RunFromMain.h"

namespace {

constexpr float SCREEN_POINT_HEIGHT = 0.6f;

// Each axis gets its own random draw: a base of 8, a range of 1 and a draw of 0.5 give 8.5.
Vector3 Scattered(Vector3 base, Vector3 range) {
    return base + Vector3{Random::Value(), Random::Value(), Random::Value()} * range;
}

} // namespace

ENGINE_DESCRIBE(Destructable, type) {
    type.Field("_type", &Destructable::_type)
        .Field("_destroyVelocity", &Destructable::_destroyVelocity)
        .Field("_destroyVelocityRandom", &Destructable::_destroyVelocityRandom)
        .Field("_destroyRotation", &Destructable::_destroyRotation)
        .Field("_destroyRotationRandom", &Destructable::_destroyRotationRandom)
        .Field("_destroyParticles", &Destructable::_destroyParticles)
        .Field("_maxLife", &Destructable::_maxLife)
        .Field("_popUpText", &Destructable::_popUpText)
        .Field("_score", &Destructable::_score);
}

void Destructable::RigidBodyConfig::Reset() const {
    // Kinematic first, so that the simulation no longer moves the piece while it is put back.
    _rb->SetKinematic(true);
    _rb->GetTransform().SetLocalPosition(_position);
    _rb->GetTransform().SetLocalRotation(_rotation);
}

void Destructable::RigidBodyConfig::Activate(Vector3 velocity, Vector3 angularVelocity) const {
    // The piece must leave the kinematic state before it is given velocities to fly with.
    _rb->SetKinematic(false);
    _rb->SetVelocity(velocity);
    _rb->SetAngularVelocity(angularVelocity);
}

void Destructable::Initialise(DestructablePool& pool) {
    _pool = &pool;
    for (const Ref<RigidBody>& piece : Owner().GetComponentsInChildren<RigidBody>()) {
        // Local places are recorded while the prop is still whole. They stay valid wherever the
        // prop is spawned.
        _rigidBodies.push_back({piece, piece->GetTransform().LocalPosition(), piece->GetTransform().LocalRotation()});
    }
    _shootColliders = Owner().GetComponentsInChildren<Collider>();
    // Keeps just the colliders on the destructable layer, so the pieces' other colliders are never
    // switched by a shot or a spawn.
    std::erase_if(_shootColliders, [](const Ref<Collider>& collider) {
        return collider->Owner().Layer() != GlobalDefines::LAYER_DESTRUCTABLE;
    });
    // Needs the pool pointer set above, and leaves the new member hidden and ready to spawn.
    Despawn();
}

void Destructable::Spawn(Vector3 position, Quaternion rotation, int targetPriority) {
    _pool->SetActive(*this, true);
    _state = eState::ACTIVE;
    _targetPriority = targetPriority;
    BeginLife();
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    for (const RigidBodyConfig& piece : _rigidBodies) {
        piece.Reset();
    }
    EnableShootColliders(true);
    // Shown last, once the prop is in place and its pieces are reset.
    Owner().SetActive(true);
}

void Destructable::Despawn() {
    _pool->SetActive(*this, false);
    _state = eState::INACTIVE;
    _destroyParticles->StopAndClear();
    Owner().SetActive(false);
}

void Destructable::Destroy() {
    // The state changes before any effect runs, so a second hit, or a blast that comes back to
    // this prop, ends here and scores nothing.
    if (std::exchange(_state, eState::DESTROYED) == eState::DESTROYED) {
        return;
    }
    EnableShootColliders(false);
    // Some kinds hide their pieces while whole, so they are shown before they are thrown.
    ShowPieces(true);
    for (const RigidBodyConfig& piece : _rigidBodies) {
        // A statement of its own fixes the order of the random draws, which two arguments of one
        // call would not.
        const Vector3 velocity = Scattered(_destroyVelocity, _destroyVelocityRandom);
        piece.Activate(velocity, Scattered(_destroyRotation, _destroyRotationRandom));
    }
    _destroyParticles->Play();
    _despawnTimer = _maxLife;
    if (const Ref<HUDSlideTextController> texts = HUDSlideTextController::_pInstance()) {
        texts->ActivateText(_popUpText);
    }
    if (BraskoEngine::RunFromMain::_pDidRunFromMain()) {
        ScoreManager::AddDestructableToRun(*this);
    }
    OnDestroyed();
}

void Destructable::ShowPieces(bool isShown) {
    for (const RigidBodyConfig& piece : _rigidBodies) {
        piece._rb->Owner().SetActive(isShown);
    }
}

void Destructable::EnableShootColliders(bool isEnabled) {
    for (const Ref<Collider>& collider : _shootColliders) {
        collider->SetEnabled(isEnabled);
    }
}

void Destructable::OnFrame() {
    if (_pIsDestroyed()) {
        _despawnTimer -= Time::Delta();
        if (_despawnTimer <= 0) {
            // This sets the state to INACTIVE, so the screen position below is not updated for a
            // prop that has just gone.
            Despawn();
        }
    }
    if (_state != eState::INACTIVE) {
        UpdateScreenPosition(SCREEN_POINT_HEIGHT);
    }
}

bool Destructable::_pTargetable() const {
    // The difference is the time since destruction: with a life of 6 and 5.9 left on the timer,
    // 0.1 seconds have passed. For a short while the wreck still counts as a target.
    const bool wasJustDestroyed = _pIsDestroyed() && _maxLife - _despawnTimer < TARGETABLE_AFTER_DEATH_PERIOD;
    return (_state == eState::ACTIVE || wasJustDestroyed) && _pIsFullyOnScreen();
}

Ref<Transform> Destructable::GetShootAtTransform() const {
    // Needs at least one collider on the destructable layer; with none, at() throws.
    return &_shootColliders.at(0)->GetTransform();
}
