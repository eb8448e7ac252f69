#pragma once

#include "actors/core/ClassRegistry.h"
#include "actors/movement/MoveBase.h"

namespace BraskoActor {

/// Plays an actor's moves, one at a time: on request, from a queue, along a chain, or when a move wants to start.
class MovementSystemBase : public ActorPart {
    ENGINE_TYPE(MovementSystemBase, ActorPart)

public:
    /// Straight after construction; sets up the chains.
    void Attach(ActorVisualBase& owner);
    virtual void Initialise() { ForceStopAllMoves(); }
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnOwnerDeath() { ForceStopAllMoves(); }
    virtual void ShutDown() { ForceStopAllMoves(); }

    Ref<ActorLogicBase> _pActorLogic() const { return _actorOwnerLogic; }
    Ref<ActorVisualBase> _pActorVisual() const { return _actorOwnerVisual; }
    Animator* _pAnimatorOwner() const { return _animatorOwner; }
    void _pAnimatorOwner(const Ref<Animator>& animator) { _animatorOwner = animator; }
    bool _pHasAnimatorValid() const { return _pAnimatorOwner() != nullptr; }

    MoveBase* _pCurrentMove() const { return _moveActive; }
    /// `GlobalDefines::INVALID_UID` when none is playing.
    unsigned _pCurrentMoveHash() const;
    bool _pIsPlayingAnyMove() const { return _moveActive != nullptr; }
    bool IsPlayingMove(unsigned moveHashId) const { return _pIsPlayingAnyMove() && _pCurrentMoveHash() == moveHashId; }
    bool _pHasQueuedMoves() const { return !_moveQueue.empty(); }
    virtual bool _pMoveControllingMovement() const { return _pIsPlayingAnyMove() && !_moveActive->_pAllowsMovement(); }
    virtual bool _pMoveControllingOrientation() const {
        return _pIsPlayingAnyMove() && !_moveActive->_pAllowsOrientation();
    }
    virtual bool _pMoveControllingInput() const { return _pIsPlayingAnyMove() && !_moveActive->_pAllowsInput(); }
    virtual bool _pIsAttacking() const { return _pIsPlayingAnyMove() && _moveActive->_pIsAnAttack(); }
    virtual bool _pIsJumping() const { return _pIsPlayingAnyMove() && _moveActive->_pIsAJump(); }

    /// True when the move was started or queued.
    virtual bool PlayMove(unsigned hashId, bool abortCurrentIfPoss, bool queueOtherwise, const MoveParams& parameters);
    /// A move that is queued already only gets the new parameters.
    void QueueMove(unsigned hashId, const MoveParams& parameters);
    bool StartMoveChain(unsigned hashId, const MoveParams& parameters);
    /// True when no move is active afterwards.
    bool AbortCurrentMove();
    void ForceStopAllMoves();

    // False or 0 without an animator, or for a layer that it lacks.
    bool IsInAnimatorState(int stateHash, int layerIndex) const;
    float GetCurrentStateNormalisedTime(int layerIndex) const;
    bool IsBlendingIntoState(int stateHash, int layerIndex) const;
    bool IsBlendingOutOfState(int stateHash, int layerIndex) const;
    bool IsBlendingIntoOrInAnimatorState(int stateHash, int layerIndex) const;

protected:
    virtual int GetMovePriority(unsigned hashId) const = 0;
    virtual std::string GetMoveNameFromHash(unsigned hashId) const = 0;
    /// Makes the moves with `AddMove`, links them, and names the first of each chain with `AddChain`.
    virtual void SetUpMoveChains() = 0;

    template <class T, class... Args>
    T* AddMove(Args&&... args) {
        return static_cast<T*>(_moves.emplace_back(std::make_unique<T>(*this, std::forward<Args>(args)...)).get());
    }

    void AddChain(unsigned hashId, MoveBase* firstMove) { _moveChains.push_back({hashId, firstMove}); }

private:
    /// A queued request.
    struct MoveData {
        unsigned moveHash = 0;
        MoveParams params;
    };

    /// The start of a chain.
    struct Chain {
        unsigned hashId = 0;
        MoveBase* firstMove = nullptr;
    };

    void FindAndStartQueuedMove();
    void UpdateChainStarts();
    void UpdateCurrentChain();
    void FinishCurrentMove();
    bool HasLayer(int layerIndex) const;
    bool IsBlending(int layerIndex) const;

    Ref<ActorLogicBase> _actorOwnerLogic;
    Ref<ActorVisualBase> _actorOwnerVisual;
    Ref<Animator> _animatorOwner;
    std::vector<std::unique_ptr<MoveBase>> _moves;
    /// In the order they were added, which settles ties.
    std::vector<Chain> _moveChains;
    std::vector<MoveData> _moveQueue;
    MoveBase* _moveActive = nullptr;
};

} // namespace BraskoActor
