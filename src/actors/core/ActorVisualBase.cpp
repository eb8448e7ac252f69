/*
 * Runs an actor's movement system through its life and measures how the actor moves. Creation
 * looks up the sibling components, then builds the system from a class name in the actor's data.
 * Each frame, step and late frame is passed on to it, and death, return and destruction are
 * reported to it. Without data or a valid class name there is no system, so each of those calls
 * tests for one.
 */
#include "actors/core/ActorVisualBase.h"

#include "actors/core/ActorDataBase.h"
#include "actors/core/ActorLogicBase.h"
#include "actors/movement/MovementSystemBase.h"
#include "engine/animation/Animator.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

ENGINE_DESCRIBE(ActorVisualBase, type) {
    type.Field("_prefabsOnDeath", &ActorVisualBase::_prefabsOnDeath);
}

ActorVisualBase::ActorVisualBase() = default;
ActorVisualBase::~ActorVisualBase() = default;

int ActorVisualBase::_pIdActor() const {
    return _actorData ? _actorData->_pIdActor() : GlobalDefines::INVALID_ID;
}

// An actor with no data component counts as alive.
bool ActorVisualBase::_pIsAlive() const {
    return !_actorData || _actorData->CheckFlag(eFlagsActorBase::IS_ALIVE);
}

Transform& ActorVisualBase::_pTargetTrans() const {
    return _actorLogic ? _actorLogic->_pTargetTrans() : GetTransform();
}

Vector3 ActorVisualBase::_pLookOrigin() const {
    return _actorLogic ? _actorLogic->_pLookOrigin() : _pTargetPos();
}

void ActorVisualBase::OnCreate() {
    _actorLogic = GetComponent<ActorLogicBase>();
    // The data must be found before `CreateMovementSystem`, which reads the class name from it.
    _actorData = GetComponent<ActorDataBase>();
    CreateMovementSystem();
}

void ActorVisualBase::CreateMovementSystem() {
    if (!_movementSystem) {
        CreateMovementSystemForActorTypeClass();
    }
    // Stands outside the creation test, so a repeated call still looks up the animator again for
    // an existing system.
    if (_movementSystem) {
        _movementSystem->_pAnimatorOwner(Owner().GetComponentInChildren<Animator>());
    }
}

void ActorVisualBase::CreateMovementSystemForActorTypeClass() {
    _movementSystem.reset();
    if (!_actorData || _actorData->_pMoveSystClassName().empty()) {
        return;
    }
    _movementSystem = CreateByClassName<MovementSystemBase>(_actorData->_pMoveSystClassName());
    if (!_movementSystem) {
        Log::Warning(
            "ActorVisualBase - CreateMovementSystemForActorTypeClass - move sys class type can not be found: {}",
            _actorData->_pMoveSystClassName());
        return;
    }
    // Attached only once the class is known to exist; an unknown name has already logged a warning
    // and left the pointer null.
    _movementSystem->Attach(*this);
}

void ActorVisualBase::InitialiseActorVisual() {
    _firstUpdate = true;
    if (_movementSystem) {
        _movementSystem->Initialise();
    }
}

void ActorVisualBase::OnFrame() {
    // Records the starting position first, so that the first measurement does not span a jump from
    // the origin or from where the actor was before it was initialised again.
    if (std::exchange(_firstUpdate, false)) {
        _motion.Record(_pPosition());
    }
    UpdateInCameraView();
    if (_movementSystem) {
        _movementSystem->Update();
    }
}

void ActorVisualBase::OnStep() {
    if (_movementSystem) {
        _movementSystem->FixedUpdate();
    }
}

void ActorVisualBase::OnLateFrame() {
    // Measure before recording: moving from x = 2 to x = 5 in 0.5 seconds gives 6 units a second,
    // while the reverse order would give 0.
    _motion.Measure(_pPosition());
    _motion.Record(_pPosition());
    if (_movementSystem) {
        _movementSystem->LateUpdate();
    }
}

void ActorVisualBase::OnDeath(bool quiet) {
    if (_movementSystem) {
        _movementSystem->OnOwnerDeath();
    }
    // A quiet death still reaches the movement system; it only leaves no remains.
    if (quiet) {
        return;
    }
    for (const std::string& name : _prefabsOnDeath) {
        // Empty names and prefabs that fail to load are skipped, and the rest are still spawned.
        if (const Ref<SceneObject> remains = name.empty() ? nullptr : Resources::Load<SceneObject>(name)) {
            Transform& placement = Instantiate(*remains)->GetTransform();
            placement.SetPosition(_pPosition());
            placement.SetRotation(Quaternion());
        }
    }
}

void ActorVisualBase::ReturnActor() {
    if (_movementSystem) {
        _movementSystem->ShutDown();
    }
}

// Covers actors destroyed without `ReturnActor`; one that is returned first and then destroyed
// gets `ShutDown` both times.
void ActorVisualBase::OnDestroy() {
    if (_movementSystem) {
        _movementSystem->ShutDown();
    }
}

} // namespace BraskoActor
