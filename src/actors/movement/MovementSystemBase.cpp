/*
 * Runs an actor's moves through a single `_moveActive` pointer, which is null while nothing plays.
 * `Attach` has to come first, because `Update` does nothing without the owner's logic. From then
 * on `Update` fills an empty slot from the queue, or from the chains once the queue is empty, and
 * then advances the active move and its follow-ups. The animator queries at the end are
 * independent of the moves and read one layer of `_animatorOwner`.
 */
#include "actors/movement/MovementSystemBase.h"

#include "actors/core/ActorVisualBase.h"
#include "engine/animation/Animator.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

/// Whether a move wants to start and outranks the best one so far.
bool IsBetterStart(const MoveBase& move, const MoveBase* best) {
    // The strict comparison keeps the earlier candidate on a tie: of priorities 2, 5 and 5, the
    // second move wins.
    return move._pShouldStart() && (best == nullptr || move._pPriority() > best->_pPriority());
}

} // namespace

ENGINE_DESCRIBE(MovementSystemBase, type) {}

void MovementSystemBase::Attach(ActorVisualBase& owner) {
    _actorOwnerVisual = &owner;
    _actorOwnerLogic = owner._pActorLogic();
    // Comes last, so that moves built here with a reference to this system can already reach its
    // owner. Being virtual, it cannot be run from the base constructor.
    SetUpMoveChains();
}

unsigned MovementSystemBase::_pCurrentMoveHash() const {
    return _moveActive != nullptr ? _moveActive->_pHashId() : GlobalDefines::INVALID_UID;
}

bool MovementSystemBase::PlayMove(unsigned hashId, bool abortCurrentIfPoss, bool queueOtherwise,
                                  const MoveParams& parameters) {
    // The abort is only tried when the caller allows it. Once the slot is free the result is that
    // of `StartMoveChain`, and a failed start is not queued.
    if (_moveActive == nullptr || (abortCurrentIfPoss && AbortCurrentMove())) {
        return StartMoveChain(hashId, parameters);
    }
    if (queueOtherwise) {
        QueueMove(hashId, parameters);
    }
    return queueOtherwise;
}

void MovementSystemBase::QueueMove(unsigned hashId, const MoveParams& parameters) {
    const auto queued = std::ranges::find(_moveQueue, hashId, &MoveData::moveHash);
    if (queued != _moveQueue.end()) {
        queued->params = parameters;
    } else {
        _moveQueue.push_back({hashId, parameters});
    }
}

// Overwrites `_moveActive` without finishing it, so the slot has to be empty beforehand, as it is
// for the callers here.
bool MovementSystemBase::StartMoveChain(unsigned hashId, const MoveParams& parameters) {
    const auto chain = std::ranges::find(_moveChains, hashId, &Chain::hashId);
    if (chain == _moveChains.end()) {
        Log::Warning("MovementSystemBase - StartMove - Move requested not present in dictionary. Move: {}",
                     GetMoveNameFromHash(hashId));
        return false;
    }
    if (chain->firstMove == nullptr) {
        Log::Warning("MovementSystemBase - StartMove - Move requested has no chain antry. Move: {}",
                     GetMoveNameFromHash(hashId));
        // Dropping the empty entry means that later requests for this hash take the "not present"
        // path above.
        _moveChains.erase(chain);
        return false;
    }
    chain->firstMove->Start(parameters);
    _moveActive = chain->firstMove;
    return true;
}

bool MovementSystemBase::AbortCurrentMove() {
    if (_moveActive != nullptr && _moveActive->_pCanAbort()) {
        // The pointer is cleared before `Abort` runs, so code called from there already sees no
        // active move. `FinishCurrentMove` does the same.
        std::exchange(_moveActive, nullptr)->Abort();
        return true;
    }
    // Reached with nothing to abort, which counts as success, or with a move that refuses, which
    // gives false.
    return _moveActive == nullptr;
}

void MovementSystemBase::ForceStopAllMoves() {
    _moveQueue.clear();
    FinishCurrentMove();
}

void MovementSystemBase::FinishCurrentMove() {
    if (MoveBase* move = std::exchange(_moveActive, nullptr)) {
        move->Finish();
    }
}

void MovementSystemBase::Update() {
    if (!_actorOwnerLogic) {
        return;
    }
    if (_moveActive == nullptr && _pHasQueuedMoves()) {
        FindAndStartQueuedMove();
    }
    // Tested afresh, because a queued request may just have failed to start. Chains then get their
    // chance in the same update, but only if no other request is waiting.
    if (_moveActive == nullptr && !_pHasQueuedMoves()) {
        UpdateChainStarts();
    }
    if (_moveActive != nullptr) {
        UpdateCurrentChain();
    }
}

void MovementSystemBase::FindAndStartQueuedMove() {
    // Needs a non-empty queue, since the result is dereferenced. Among equal priorities the
    // request queued first is chosen.
    const auto best = std::ranges::max_element(_moveQueue, {},
                                               [this](const MoveData& each) { return GetMovePriority(each.moveHash); });
    // Taken out before the erase, which invalidates `best`. The request is gone from the queue
    // even if its chain cannot start.
    const MoveData request = std::move(*best);
    _moveQueue.erase(best);
    StartMoveChain(request.moveHash, request.params);
}

void MovementSystemBase::UpdateChainStarts() {
    // Every first move is updated before any is asked whether it should start, so the choice below
    // compares moves that are all up to date.
    for (const Chain& chain : _moveChains) {
        if (chain.firstMove != nullptr) {
            chain.firstMove->Update();
        }
    }
    Chain best;
    for (const Chain& chain : _moveChains) {
        if (chain.firstMove != nullptr && IsBetterStart(*chain.firstMove, best.firstMove)) {
            best = chain;
        }
    }
    if (best.firstMove != nullptr) {
        StartMoveChain(best.hashId, {});
    }
}

void MovementSystemBase::UpdateCurrentChain() {
    MoveBase& move = *_moveActive;
    move.Update();
    // `move` is compared by address because its own `Update` may have cleared or replaced the
    // active move.
    if (_moveActive != &move) {
        // The move ended itself, as by killing its actor.
        return;
    }
    MoveBase* next = nullptr;
    // An aborted move gets no follow-up. Otherwise the follow-ups are updated each time, and one
    // may take over before the current move has completed.
    if (!move._pHasBeenAborted()) {
        for (MoveBase* followUp : move._pMovesNext()) {
            followUp->Update();
            if (IsBetterStart(*followUp, next)) {
                next = followUp;
            }
        }
    }
    // The old move finishes before the next one starts, so the two never overlap.
    if (next != nullptr || move._pHasCompleted() || move._pHasBeenAborted()) {
        FinishCurrentMove();
    }
    if (next != nullptr) {
        _moveActive = next;
        next->Start({});
    }
}

void MovementSystemBase::FixedUpdate() {
    if (_moveActive != nullptr) {
        _moveActive->FixedUpdate();
    }
}

void MovementSystemBase::LateUpdate() {
    if (_moveActive != nullptr) {
        _moveActive->LateUpdate();
    }
}

bool MovementSystemBase::HasLayer(int layerIndex) const {
    return _animatorOwner && layerIndex >= 0 && layerIndex < _animatorOwner->LayerCount();
}

bool MovementSystemBase::IsBlending(int layerIndex) const {
    return HasLayer(layerIndex) && _animatorOwner->IsInTransition(layerIndex);
}

bool MovementSystemBase::IsInAnimatorState(int stateHash, int layerIndex) const {
    return HasLayer(layerIndex) && _animatorOwner->CurrentState(layerIndex).fullPathHash == stateHash;
}

float MovementSystemBase::GetCurrentStateNormalisedTime(int layerIndex) const {
    return HasLayer(layerIndex) ? _animatorOwner->CurrentState(layerIndex).normalisedTime : 0;
}

bool MovementSystemBase::IsBlendingIntoState(int stateHash, int layerIndex) const {
    return IsBlending(layerIndex) && _animatorOwner->NextState(layerIndex).fullPathHash == stateHash;
}

bool MovementSystemBase::IsBlendingOutOfState(int stateHash, int layerIndex) const {
    // While a layer blends, its current state is the one being left.
    return IsBlending(layerIndex) && IsInAnimatorState(stateHash, layerIndex);
}

bool MovementSystemBase::IsBlendingIntoOrInAnimatorState(int stateHash, int layerIndex) const {
    // During a blend only the target state counts, so the state being left gives false.
    return IsBlending(layerIndex) ? IsBlendingIntoState(stateHash, layerIndex)
                                  : IsInAnimatorState(stateHash, layerIndex);
}

} // namespace BraskoActor
