/*
 * Defines what a move is to its movement system: a priority, a hash id, some permissions, and
 * hooks for waiting and playing. The public update calls are fixed and choose the hook, so
 * subclasses override the protected parts. Permissions default to refusal, and a subclass opens
 * those that it needs. Links between moves are plain pointers.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace BraskoActor {

class ActorLogicBase;
class ActorVisualBase;
class MovementSystemBase;

/// What a move is started with.
using MoveParams = std::vector<std::any>;

/// One animation-driven move, which may lead on to others. Its movement system owns it.
class MoveBase {
public:
    // Keeps a reference to the movement system, which must therefore outlive the move.
    explicit MoveBase(MovementSystemBase& movementSystem);
    // Not copyable, since other moves point at this very object and a copy would be missing from
    // their links.
    MoveBase(const MoveBase&) = delete;
    virtual ~MoveBase() = default;

    virtual int _pPriority() const = 0;
    virtual unsigned _pHashId() const = 0;
    virtual bool _pAllowsMovement() const { return false; }
    virtual bool _pAllowsOrientation() const { return false; }
    virtual bool _pAllowsInput() const { return false; }
    // While this stays false, the default `ShouldStart` of a follow-up never lets it begin.
    virtual bool _pHasCompleted() const { return false; }
    // With this default, `Abort` does nothing at all.
    virtual bool _pCanAbort() const { return false; }
    virtual bool _pIsAnAttack() const { return false; }
    virtual bool _pIsAJump() const { return false; }
    virtual bool _pSystemsCheckFull() const { return _pHasOwnerValid() && _pHasMoveSysValid() && _pHasAnimatorValid(); }
    virtual bool _pHasMoveSysValid() const { return true; }
    virtual bool _pHasAnimatorValid() const { return _pAnimator() != nullptr; }
    virtual bool _pHasOwnerValid() const;

    bool _pIsPlaying() const { return _isPlaying; }
    bool _pHasBeenAborted() const { return _hasBeenAborted; }
    bool _pShouldStart() const { return ShouldStart(); }
    float _pTimeSinceStart() const { return _timeSinceStart; }
    MovementSystemBase& _pMoveSys() const { return _movementSystem; }
    Animator* _pAnimator() const;

    bool _pHasMovesNext() const { return !_movesNext.empty(); }
    const std::vector<MoveBase*>& _pMovesNext() const { return _movesNext; }
    /// Adds a follow-up, which in turn gains this as a previous move.
    void _pMoveNext(MoveBase* move);
    // Links one way only; call `_pMoveNext` on the earlier move to set both ends.
    void _pMovePrevious(MoveBase* move);

    virtual bool Start(const MoveParams& parameters);
    // Ends the move unconditionally and leaves the aborted flag as it was.
    virtual void Finish() { OnFinishAndAbort(); }
    /// Only when it can abort.
    virtual void Abort();
    void Update();
    void FixedUpdate();
    void LateUpdate();

protected:
    /// By default, when a previous move has played to its end.
    virtual bool ShouldStart() const;
    virtual void UpdateWaitingToStart() {}
    // An override that does not call this leaves `_pTimeSinceStart` at zero.
    virtual void UpdatePlaying() { _timeSinceStart += Time::Delta(); }
    virtual void FixedUpdatePlaying() {}
    virtual void LateUpdatePlaying() {}
    // Shared by both endings. An override has to call this or clear `_isPlaying` itself, or the
    // move goes on being updated.
    virtual void OnFinishAndAbort() { _isPlaying = false; }

    bool _firstUpdatePlaying = true;
    Ref<ActorLogicBase> _actorOwnerLogic;
    Ref<ActorVisualBase> _actorOwnerVis;

private:
    MovementSystemBase& _movementSystem;
    // Not owned here, so a linked move must not be destroyed while this one may still use it.
    std::vector<MoveBase*> _movesNext;
    std::vector<MoveBase*> _movesPrevious;
    float _timeSinceStart = 0;
    bool _isPlaying = false;
    bool _hasBeenAborted = false;
};

} // namespace BraskoActor
