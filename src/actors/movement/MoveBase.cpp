/*
 * Runs the life of a single move: waiting, playing, then finished or aborted. Moves are linked
 * into chains, and a waiting move becomes ready when one that leads to it has played to its end.
 * Updates go to different hooks depending on whether the move is playing.
 */
#include "actors/movement/MoveBase.h"

#include "actors/core/ActorLogicBase.h"
#include "actors/movement/MovementSystemBase.h"
#include "engine/animation/Animator.h"
#include "shell/state/GameStateController.h"

namespace BraskoActor {

MoveBase::MoveBase(MovementSystemBase& movementSystem)
    : _actorOwnerLogic(movementSystem._pActorLogic()), _actorOwnerVis(movementSystem._pActorVisual()),
      _movementSystem(movementSystem) {}

bool MoveBase::_pHasOwnerValid() const {
    return _actorOwnerLogic && _actorOwnerVis && _actorOwnerLogic->_pIsAlive();
}

Animator* MoveBase::_pAnimator() const {
    return _movementSystem._pAnimatorOwner();
}

void MoveBase::_pMoveNext(MoveBase* move) {
    // Null and repeated moves are ignored, so linking the same pair twice is harmless.
    if (move != nullptr && std::ranges::count(_movesNext, move) == 0) {
        _movesNext.push_back(move);
        move->_pMovePrevious(this);
    }
}

void MoveBase::_pMovePrevious(MoveBase* move) {
    if (move != nullptr && std::ranges::count(_movesPrevious, move) == 0) {
        _movesPrevious.push_back(move);
    }
}

// The previous move must still be playing, so this has to be asked before that move is finished. A
// move with no previous one never starts this way.
bool MoveBase::ShouldStart() const {
    return std::ranges::any_of(_movesPrevious, [](const MoveBase* previous) {
        return previous->_isPlaying && !previous->_hasBeenAborted && previous->_pHasCompleted();
    });
}

bool MoveBase::Start(const MoveParams& /*parameters*/) {
    _timeSinceStart = 0;
    _isPlaying = true;
    _firstUpdatePlaying = true;
    _hasBeenAborted = false;
    return true;
}

void MoveBase::Abort() {
    if (_pCanAbort()) {
        // Set before the hook, so that an override can tell an abort from a normal finish.
        _hasBeenAborted = true;
        OnFinishAndAbort();
    }
}

void MoveBase::Update() {
    if (Animator* animator = _pAnimator()) {
        using eGameState = GameStateController::eGameState;
        const eGameState state = GameStateController::_pGameState();
        // The animator freezes in any other game state, whether or not this move is playing.
        animator->SetEnabled(state == eGameState::COUNTDOWN || state == eGameState::PLAYING);
    }
    if (_isPlaying) {
        UpdatePlaying();
        // Cleared afterwards, so `UpdatePlaying` sees it true exactly once per start.
        _firstUpdatePlaying = false;
    } else {
        UpdateWaitingToStart();
    }
}

void MoveBase::FixedUpdate() {
    if (_isPlaying) {
        FixedUpdatePlaying();
    }
}

void MoveBase::LateUpdate() {
    if (_isPlaying) {
        LateUpdatePlaying();
    }
}

} // namespace BraskoActor
