/*
 * Drives one actor: it senses, picks up its target, runs the top behaviours and passes move orders
 * to the actor. Attach comes first, then Initialise, which reads the blueprint and switches
 * updating on. FixedUpdate samples the owner's position and the target's data, and Update works
 * from those samples. The target is held both as an id and as a resolved actor, and UpdateTarget
 * keeps the two in step.
 */
#include "actors/brain/BrainActorBase.h"

#include "actors/blueprints/DataBlueprint.h"
#include "actors/brain/BehaveBase.h"
#include "actors/core/ActorDataBase.h"
#include "actors/core/ActorDummyTarget.h"
#include "actors/knowledge/KnowledgeSystemBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

constexpr const char* BPPARAM_ARRIVAL_RANGE = "RangeArrival";
constexpr const char* BPPARAM_KNOWLEDGE_SYS = "KnowledgeSystem";
/// In the order of `eBType`.
constexpr std::array BPPARAM_BEHAVE_DEFAULTS{"Behave_Move", "Behave_Attack", "Behave_Misc", "Behave_Root"};

} // namespace

ENGINE_DESCRIBE(BrainActorBase, type) {}

BrainActorBase::BrainActorBase() = default;
BrainActorBase::~BrainActorBase() = default;

void BrainActorBase::Attach(ActorLogicBase& owner, const DataBlueprints::DataBlueprint* blueprint) {
    _ownerActor = &owner;
    _blueprint = blueprint;
}

// The blueprint is read before the knowledge system is made and the defaults are pushed, because
// it supplies the class name of the one and the kinds of the other. Updating is enabled last, once
// these are in place.
void BrainActorBase::Initialise() {
    StopAllMovement(false);
    InitialiseBehaviours();
    PopulateDataFromBlurprint();
    CreateAndInitialiseKnowledge();
    RevertToDefaultBehaviours(eBType::NUM_BTYPE);
    _pShouldUpdate(true);
}

void BrainActorBase::PopulateDataFromBlurprint() {
    if (_blueprint == nullptr) {
        return;
    }
    if (float range = 0; _blueprint->TryGetFloat(BPPARAM_ARRIVAL_RANGE, range)) {
        _arrivalRange = range;
    }
    for (std::size_t i = 0; i < _stacks.size(); ++i) {
        if (std::string name; _blueprint->TryGetString(BPPARAM_BEHAVE_DEFAULTS[i], name)) {
            // A property that is present but empty sets the kind named NONE, whereas one that
            // cannot be read leaves the stack's default as it was.
            _stacks[i].defaultKind = GetBehaviourEnumFromNameString(name.empty() ? "NONE" : name);
        }
    }
    if (std::string name; _blueprint->TryGetString(BPPARAM_KNOWLEDGE_SYS, name) && !name.empty()) {
        _knowledgeSysClassName = name;
    }
}

void BrainActorBase::CreateAndInitialiseKnowledge() {
    // An existing knowledge system is kept, so a repeated Initialise does not replace it.
    if (_knowledgeSysClassName.empty() || _knowledgeSystem) {
        return;
    }
    _knowledgeSystem = CreateByClassName<KnowledgeSystem::KnowledgeSystemBase>(_knowledgeSysClassName);
    if (!_knowledgeSystem) {
        Log::Warning("BrainActorBase - CreateAndInitialiseKnowledge - knowledge sys class type can not be found: {}",
                     _knowledgeSysClassName);
        return;
    }
    _knowledgeSystem->Initialise(_ownerActor, this);
}

void BrainActorBase::Update() {
    if (!_ownerActor || !_pShouldUpdate()) {
        return;
    }
    if (_knowledgeSystem) {
        _knowledgeSystem->Update();
    }
    CheckArrival();
    // Runs before the behaviours, so that one which calls FaceTarget has the last word over the
    // facing taken from the velocity.
    UpdateDefaultLookDirection();
    UpdateTarget();
    CallTops(&BehaveBase::Update);
    UpdateAttacks();
}

void BrainActorBase::FixedUpdate() {
    if (!_ownerActor || !_pShouldUpdate()) {
        return;
    }
    // These samples are what CheckArrival and the behaviours read, so between two fixed steps they
    // do not change, even if several frames pass.
    _ourTargetPos = _ownerActor->_pTargetPos();
    _ourPos = _ownerActor->_pPosition();
    _ourForward = _ownerActor->_pForward();
    UpdateTargetInfo();
    CallTops(&BehaveBase::FixedUpdate);
}

void BrainActorBase::LateUpdate() {
    CallTops(&BehaveBase::LateUpdate);
}

void BrainActorBase::OnOwnerDeath() {
    if (_knowledgeSystem) {
        _knowledgeSystem->ClearAllKnowledge();
    }
    StopAllMovement(false);
    ShutDown();
}

// Leaves the knowledge system and the target info in place; Kill shuts down the one and resets the
// other.
void BrainActorBase::ShutDown() {
    _pShouldUpdate(false);
    RemoveBehaviour(eBType::NUM_BTYPE);
}

void BrainActorBase::Kill() {
    if (_knowledgeSystem) {
        _knowledgeSystem->Shutdown();
    }
    RemoveBehaviour(eBType::NUM_BTYPE);
    _hasStacks = false;
    _targetInfo.Reset();
}

bool BrainActorBase::HasLivingOwner() const {
    return _ownerActor && _ownerActor->_pIsAlive();
}

bool BrainActorBase::_pIsMoving() const {
    return _ownerActor && _ownerActor->_pIsMoving();
}

float BrainActorBase::_pSpeedNormalised() const {
    // Gives just 0 or 1, not a ratio: a speed of 0.2 and a speed of 9 both give 1.
    return _ownerActor && _ownerActor->_pSpeed() > 0 ? 1 : 0;
}

void BrainActorBase::UpdateDefaultLookDirection() {
    // While the owner is not moving its facing is left alone, so it keeps the last one.
    if (_pIsMoving()) {
        _ownerActor->_pForward(Math::Normalised(_ownerActor->_pVelocity()));
    }
}

void BrainActorBase::CheckArrival() {
    // Squares are compared to avoid a root, and the edge counts as arrived. With a range of 2 and
    // an offset of (1, 0, 1), 2 <= 4 holds; with (2, 0, 1), 5 <= 4 does not. Height counts too.
    _isAtDestination = Math::SqrLength(_destinationPos - _ourPos) <= _arrivalRange * _arrivalRange;
}

bool BrainActorBase::IssueMoveOrder(Vector3 dest, float speedNorm) {
    if (!HasLivingOwner()) {
        return false;
    }
    _destinationPos = dest;
    // Refreshes the flag at once, so a caller need not wait for the next Update to see whether the
    // new destination is already within range.
    CheckArrival();
    return _ownerActor->OnBrainGivenDestination(dest, speedNorm);
}

void BrainActorBase::StopAllMovement(bool /*force*/) {
    if (HasLivingOwner()) {
        _ownerActor->StopAllMovement();
        // With the old destination kept, the next CheckArrival could clear the flag set below and
        // the brain would seem to be under way again.
        _destinationPos = _ownerActor->_pPosition();
        _isAtDestination = true;
    }
}

bool BrainActorBase::_pHasTarget() const {
    // An id alone is not enough: until UpdateTarget has resolved it to an actor, there is no
    // target.
    return GlobalDefines::IsValidId(_idActorBestTarget) && _targetInfo._actorTarget;
}

float BrainActorBase::_pTimeSinceTargetAssigned() const {
    return _pHasTarget() ? Time::Now() - _targetInfo._timeTargetAssigned : 0;
}

void BrainActorBase::_pIdActorBestTarget(int idActor) {
    // Must be worked out before the id is stored, because _pHasTarget reads that id.
    const bool isFirstTarget = !_pHasTarget() && GlobalDefines::IsValidId(idActor);
    _idActorBestTarget = idActor;
    // Changing from actor 5 to actor 8 drops the old info, restarts the clock and resolves 8 at
    // once. Giving 5 again while 5 is the target does neither, so the time since assignment runs
    // on.
    if (_targetInfo._actorTarget && _targetInfo._actorTarget->_pIdActor() != idActor) {
        _targetInfo.Reset();
        _targetInfo._timeTargetAssigned = Time::Now();
        // Makes UpdateTarget refill the info just reset, instead of leaving that to the next fixed
        // step.
        _hadTarget = false;
        UpdateTarget();
    } else if (isFirstTarget) {
        _targetInfo._timeTargetAssigned = Time::Now();
    }
}

void BrainActorBase::UpdateTarget() {
    if (!_pShouldUpdate()) {
        return;
    }
    Ref<ActorLogicBase>& target = _targetInfo._actorTarget;
    // FindActor writes through the reference straight into the target info. The death test runs
    // only when the actor was found. Clearing the id is enough to make _pHasTarget false, even if
    // the actor reference remains.
    if (GlobalDefines::IsValidId(_idActorBestTarget) &&
        (!ActorDataBase::FindActor(_idActorBestTarget, target) || target->_pIsDead())) {
        _idActorBestTarget = GlobalDefines::INVALID_ID;
    }
    // Only a newly gained target is measured here, so that behaviours in the same frame see its
    // data; after that FixedUpdate keeps it current.
    if (!_hadTarget) {
        UpdateTargetInfo();
    }
    _hadTarget = _pHasTarget();
}

void BrainActorBase::UpdateTargetInfo() {
    if (!_pShouldUpdate() || !_pHasTarget() || !_ownerActor) {
        return;
    }
    TargetInfo& info = _targetInfo;
    const ActorLogicBase& target = *info._actorTarget;
    info._fullyOnScreen = target._pIsInCameraViewFull();
    info._dummyTarget = ActorDummyTarget::DoesActorIdBelongToDummyTarget(_idActorBestTarget);
    info._speed = glm::length(target._pVelocity());
    info._moveDir = Math::Normalised(target._pVelocity());
    info._positionFloor = target._pPosition();
    info._positionTarget = target._pTargetPos();
    info._forward = target._pForward();

    // Measured from the owner's look origin to the target's aim point, not between the two floor
    // positions.
    const Vector3 toTarget = info._positionTarget - _ownerActor->_pLookOrigin();
    info._vectorToTarget = toTarget;
    info._distToTarget = glm::length(toTarget);
    info._dirToTarget = Math::Normalised(toTarget);
    // Height is dropped before normalising, so the result keeps full length. For an offset of (3,
    // 4, 0) the distance is 5 and the direction (0.6, 0.8, 0), while the flat direction is (1, 0,
    // 0).
    info._dirToTargetFlat = Math::Normalised(Vector3(toTarget.x, 0, toTarget.z));
    if (_knowledgeSystem) {
        const KnowledgeSystem::Knowledge* knowledge = _knowledgeSystem->GetKnowledgeFromTargetId(_idActorBestTarget);
        // A target that the knowledge system does not know gives 0, which also clears the value
        // left by an earlier one.
        info._knowledgeProjectData = knowledge != nullptr ? knowledge->_projectData : 0;
    }
}

} // namespace BraskoActor
