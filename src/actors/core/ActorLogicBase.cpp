/*
 * Ties an actor's visual, data, squad and brain together and drives them through its life.
 * OnCreate gathers the components and builds the brain from the blueprint; InitialiseActor brings
 * the actor into play. Frame, step and late-frame calls pass on to the brain. Damage can lead to
 * OnDeath, ReturnActor disposes of the object, and OnDestroy ends the brain. An actor may lack a
 * brain, a visual or a data component, so calls to them check first.
 */
#include "actors/core/ActorLogicBase.h"

#include "actors/blueprints/DataBlueprint.h"
#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorDataBase.h"
#include "actors/core/ActorMessagesBase.h"
#include "actors/core/ActorVisualBase.h"
#include "actors/movement/MovementSystemBase.h"
#include "actors/squads/SquadBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

ENGINE_DESCRIBE(ActorLogicBase, type) {
    type.Field("_targetMarker", &ActorLogicBase::_targetMarker)
        .Field("_lookOrigin", &ActorLogicBase::_lookOrigin)
        .Field("_initialSquad", &ActorLogicBase::_initialSquad)
        .Field("_isPlayer", &ActorLogicBase::_isPlayer);
}

ActorLogicBase::ActorLogicBase() = default;
ActorLogicBase::~ActorLogicBase() = default;

int ActorLogicBase::_pIdActor() const {
    return _actorData ? _actorData->_pIdActor() : GlobalDefines::INVALID_ID;
}

// The flag in the data component mirrors _alive. Death restarts _timeAlive at 0, and OnFrame adds
// to it by use, not by life.
void ActorLogicBase::_pIsAlive(bool alive) {
    _alive = alive;
    if (_actorData) {
        _actorData->SetFlag(eFlagsActorBase::IS_ALIVE, alive);
    }
    if (!alive) {
        _timeAlive = 0;
    }
}

void ActorLogicBase::_pIsInUse(bool inUse) {
    _inUse = inUse;
    if (_actorData) {
        _actorData->SetFlag(eFlagsActorBase::IN_USE, inUse);
    }
}

bool ActorLogicBase::_pIsInCameraViewPart() const {
    return _actorVis && _actorVis->_pIsInCameraViewPart();
}

bool ActorLogicBase::_pIsInCameraViewFull() const {
    return _actorVis && _actorVis->_pIsInCameraViewFull();
}

float ActorLogicBase::_pHealthMax() const {
    return _actorData ? _actorData->_pHealthMaxBase() : 0;
}

bool ActorLogicBase::_pIsAttacking() const {
    return _pMovementSystem() != nullptr && _pMovementSystem()->_pIsAttacking();
}

eAllegiance ActorLogicBase::_pAllegiance() const {
    return _brain ? _brain->_pAllegiance() : eAllegiance::NEUTRAL;
}

bool ActorLogicBase::_pHasTarget() const {
    return _brain && _brain->_pHasTarget();
}

bool ActorLogicBase::_pHasTargetValid() const {
    return _brain && _brain->_pHasTargetValid();
}

void ActorLogicBase::_pSquad(SquadBase* squad) {
    if (squad == _squad.Get()) {
        return;
    }
    // The field is cleared before the former squad is told, so a call back with null during
    // RemoveMember returns at the check above.
    if (const Ref<SquadBase> former = std::exchange(_squad, nullptr)) {
        former->RemoveMember(_pIdActor(), false);
    }
    _squad = squad;
}

MovementSystemBase* ActorLogicBase::_pMovementSystem() const {
    return _actorVis ? _actorVis->_pMovementSystem() : nullptr;
}

void ActorLogicBase::_pDataBlueprint(const DataBlueprints::DataBlueprint* blueprint) {
    // Looked up afresh, because the copy of an inactive template has not been through OnCreate yet.
    if (const Ref<ActorDataBase> data = GetComponent<ActorDataBase>()) {
        data->_pBlueprint(blueprint);
    }
}

void ActorLogicBase::OnCreate() {
    _actorVis = GetComponent<ActorVisualBase>();
    _actorData = GetComponent<ActorDataBase>();
    _actorMsgs = GetComponent<ActorMessagesBase>();
    if (_actorData) {
        // The brain is chosen from the data component's blueprint, so that has to be ready before
        // CreateBrain.
        _actorData->InitialiseBlueprintBehaviour();
    }
    CreateBrain();
}

void ActorLogicBase::CreateBrain() {
    if (!_brain) {
        CreateBrainForActorTypeClass();
    }
}

// Follows the actor's blueprint to the brain's blueprint, then to a class name and an instance.
// The old brain goes first, so a failure at any step leaves the actor without one.
void ActorLogicBase::CreateBrainForActorTypeClass() {
    constexpr const char* LOG_PREFIX = "ActorLogicBase - CreateBrainForActorTypeClass - ";
    _brain.reset();
    const DataBlueprints::DataBlueprint* blueprint = _actorData ? _actorData->_pBlueprint() : nullptr;
    const DataBlueprints::DataBlueprint* brainBlueprint = nullptr;
    if (blueprint == nullptr || !blueprint->TryGetBlueprint(BPPARAM_BRAIN_BLUEPRINT, brainBlueprint)) {
        return;
    }
    std::string className;
    if (!brainBlueprint->TryGetString(BPPARAM_BRAIN_CLASSNAME, className)) {
        Log::Info("{}Brain BP found but no class name defined in it, this actor will have no brain. Brain BP name:{}",
                  LOG_PREFIX, brainBlueprint->_pName());
        return;
    }
    // An exception while the brain is made ends here, and the actor goes on without a brain.
    try {
        _brain = CreateByClassName<BrainActorBase>(className);
    } catch (const std::exception& failure) {
        Log::Error("BRAIN FAILURE - {}", failure.what());
        return;
    }
    if (!_brain) {
        Log::Warning("{}brain class type can not be found: {}", LOG_PREFIX, className);
        return;
    }
    // The brain receives its own nested blueprint, not the actor's.
    _brain->Attach(*this, brainBlueprint);
}

void ActorLogicBase::InitialiseActor() {
    // State and health are set before the brain and the visual start, so both begin with a living
    // actor at its maximum health.
    _pIsInUse(true);
    _pIsAlive(true);
    _firstUpdate = true;
    _pHealth(_pHealthMax());
    if (_brain) {
        _brain->Initialise();
    }
    if (_actorVis) {
        _actorVis->InitialiseActorVisual();
    }
    // Loops over a copy, because activating a child can register more children, and growing the
    // list would invalidate the loop.
    for (const Ref<ActorLogicBase>& child : std::vector(_childrenActors)) {
        if (child) {
            child->Owner().SetActive(true);
        }
    }
    if (_initialSquad) {
        _initialSquad->AddMember(this);
    }
}

void ActorLogicBase::OnFrame() {
    if (!IsRunning()) {
        return;
    }
    if (_inUse) {
        _timeAlive += Time::Delta();
    }
    if (std::exchange(_firstUpdate, false)) {
        // The starting position goes on record before the brain can move the actor; after that
        // OnLateFrame does the recording.
        _motion.Record(_pPosition());
    }
    if (_brain) {
        _brain->Update();
    }
}

void ActorLogicBase::OnStep() {
    if (IsRunning() && _brain) {
        _brain->FixedUpdate();
    }
}

void ActorLogicBase::OnLateFrame() {
    if (!IsRunning()) {
        return;
    }
    FindReferenceVelocityAndSpeed();
    if (_brain) {
        _brain->LateUpdate();
    }
    // Recorded last, so the velocity step and the brain both run before the record changes.
    _motion.Record(_pPosition());
}

void ActorLogicBase::TakeDamage(float amount, Vector3 pos, Vector3 normal, int damagerActorId, bool quiet,
                                int damageType) {
    if (_pIsDead()) {
        return;
    }
    if (_actorVis) {
        _actorVis->TakeDamage(amount, pos, normal, damageType, damagerActorId);
    }
    if (_squad) {
        _squad->OnSquadMemberTakeDamage(_pIdActor(), amount);
    }
    // A negative maximum means no health is lost, yet the visual and the squad have already been
    // told of the hit.
    if (_pHealthMax() < 0) {
        return;
    }
    _pHealth(_pHealth() - amount);
    // Exactly 0 is death: at 30 health a hit of 30 kills and one of 29 does not.
    if (_pHealth() <= 0) {
        OnDeath(quiet, damageType, damagerActorId);
    }
}

void ActorLogicBase::OnDeath(bool quiet, int /*damageType*/, int /*killerId*/) {
    if (!_pIsAlive()) {
        return;
    }
    // Cleared first, so a further OnDeath from one of the calls below returns at once and death is
    // announced once.
    _pIsAlive(false);
    if (_actorVis) {
        _actorVis->OnDeath(quiet);
    }
    if (_squad) {
        _squad->OnSquadMemberDeath(_pIdActor());
    }
    if (_brain) {
        _brain->OnOwnerDeath();
    }
    NotifySpawnControllerOfDeathOrDespawn();
}

void ActorLogicBase::ReturnActor() {
    _pIsInUse(false);
    if (_brain) {
        _brain->RevertToDefaultBehaviours(eBType::NUM_BTYPE);
    }
    if (_actorVis) {
        _actorVis->ReturnActor();
    }
    // Children return before their parent is disposed of. Disposal comes last because it destroys
    // the object this runs on.
    for (const Ref<ActorLogicBase>& child : _childrenActors) {
        if (child) {
            child->ReturnActor();
        }
    }
    DisposeOfActorObject();
}

void ActorLogicBase::DisposeOfActorObject() {
    // Disposal goes by id through the registry, so it needs the actor to be registered.
    ActorDataBase::DestroyActor(_pIdActor());
}

void ActorLogicBase::OnDestroy() {
    if (_brain) {
        _brain->Kill();
    }
}

void ActorLogicBase::RegisterChildActor(ActorLogicBase* child) {
    // Null and repeated children are ignored, so the loops over the list meet a child once.
    if (child != nullptr && std::ranges::count(_childrenActors, child, &Ref<ActorLogicBase>::Get) == 0) {
        _childrenActors.emplace_back(child);
    }
}

void ActorLogicBase::Teleport(Vector3 position, Vector3 direction) {
    _pPosition(position);
    _pForward(direction);
}

void ActorLogicBase::StopAllMovement() {
    if (_brain) {
        // A stop is a move order to the spot where the actor stands, so it takes the same route as
        // other orders.
        _brain->IssueMoveOrder(_pPosition(), 1);
    }
}

} // namespace BraskoActor
