/*
 * Gives behaviours their owner, their pause state and their guarded updates. The public Update,
 * FixedUpdate and LateUpdate call the matching hook only while the behaviour is not paused and its
 * owner lives. A brain is set before use and cleared by Shutdown. Live instances also register
 * themselves in a shared list.
 */
#include "actors/brain/BehaveBase.h"

#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorLogicBase.h"

namespace BraskoActor {

namespace {

struct LiveBehaviours {
    int nextIdBehave = 0;
    std::vector<BehaveBase*> behaves;
};

} // namespace

// The counter only goes up, so an id is not given out again when its behaviour is destroyed.
BehaveBase::BehaveBase() : _idBehave(Lasting<LiveBehaviours>().nextIdBehave++) {
    Lasting<LiveBehaviours>().behaves.push_back(this);
}

BehaveBase::~BehaveBase() {
    std::erase(Lasting<LiveBehaviours>().behaves, this);
}

const std::vector<BehaveBase*>& BehaveBase::_pListBehaves() {
    return Lasting<LiveBehaviours>().behaves;
}

bool BehaveBase::_pShouldUpdate() const {
    // The owner test must come before the call on the actor, which is null without a brain.
    return !_paused && _pHasOwner() && _pOwnerActor()->_pIsAlive();
}

void BehaveBase::_pOwnerBrain(BrainActorBase* brain) {
    _ownerBrain = brain;
}

ActorLogicBase* BehaveBase::_pOwnerActor() const {
    return _ownerBrain ? _ownerBrain->_pOwnerActor().Get() : nullptr;
}

eAllegiance BehaveBase::_pAllegiance() const {
    return _ownerBrain ? _ownerBrain->_pAllegiance() : eAllegiance::NEUTRAL;
}

void BehaveBase::Update() {
    if (_pShouldUpdate()) {
        // Stores the new position and moves the previous one to _ourPosLast in one step, before
        // OnUpdate reads them.
        _ourPosLast = std::exchange(_ourPosCurrent, _ownerBrain->_pOurPos());
        _ourForward = _ownerBrain->_pOurForward();
        OnUpdate();
    }
}

void BehaveBase::FixedUpdate() {
    if (_pShouldUpdate()) {
        OnFixedUpdate();
    }
}

void BehaveBase::LateUpdate() {
    if (_pShouldUpdate()) {
        OnLateUpdate();
    }
}

void BehaveBase::Pause() {
    _paused = true;
    OnPause();
}

void BehaveBase::UnPause() {
    _paused = false;
    OnUnPause();
}

void BehaveBase::Shutdown() {
    // The hook runs while the owner is still set, so it can reach the brain it is leaving.
    OnShutdown();
    _paused = false;
    _ownerBrain = nullptr;
}

void BehaveBase::Finish() {
    if (_ownerBrain) {
        _ownerBrain->PopBehaviour(_pBehaviourType(), _type);
    }
}

void BehaveBase::StopMoving() const {
    if (_ownerBrain) {
        _ownerBrain->StopAllMovement(false);
    }
}

void BehaveBase::FaceTarget() const {
    const Vector3 toTarget = _ownerBrain->_pTargetInfo()._positionTarget - _ownerBrain->_pOurPos();
    _pOwnerActor()->_pForward(Math::Normalised(toTarget));
}

} // namespace BraskoActor
