#pragma once

#include "actors/brain/BrainEnums.h"
#include "actors/brain/TargetInfo.h"
#include "actors/brain/VcsInfo.h"
#include "actors/core/ClassRegistry.h"

namespace DataBlueprints {
class DataBlueprint;
}

namespace KnowledgeSystem {
class KnowledgeSystemBase;
struct Knowledge;
} // namespace KnowledgeSystem

namespace BraskoActor {

class BehaveBase;

/// An actor's mind. It keeps four stacks of behaviours whose tops run side by side, tracks one target, and turns move
/// orders into destinations for the actor. Its blueprint gives its class, its knowledge system and each stack's
/// default.
class BrainActorBase : public ActorPart {
    ENGINE_TYPE(BrainActorBase, ActorPart)

public:
    BrainActorBase();
    ~BrainActorBase() override;

    /// Straight after construction.
    void Attach(ActorLogicBase& owner, const DataBlueprints::DataBlueprint* blueprint);
    virtual void Initialise();
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnOwnerDeath();
    void ShutDown();
    /// When the actor is destroyed.
    void Kill();

    Ref<ActorLogicBase> _pOwnerActor() const { return _ownerActor; }
    KnowledgeSystem::KnowledgeSystemBase* _pKnowledgeSys() const { return _knowledgeSystem.get(); }
    virtual eAllegiance _pAllegiance() const { return _allegiance; }
    virtual void _pAllegiance(eAllegiance allegiance) { _allegiance = allegiance; }
    virtual bool _pShouldUpdate() const { return _shouldUpdate; }
    virtual void _pShouldUpdate(bool shouldUpdate) { _shouldUpdate = shouldUpdate; }

    // The owner as it was at the last physics step.
    Vector3 _pOurPos() const { return _ourPos; }
    Vector3 _pOurTargetPos() const { return _ourTargetPos; }
    Vector3 _pOurForward() const { return _ourForward; }

    // Movement.
    float _pArrivalRange() const { return _arrivalRange; }
    void _pArrivalRange(float range) { _arrivalRange = range; }
    Vector3 _pDestinationPos() const { return _destinationPos; }
    void _pDestinationPos(Vector3 position) { _destinationPos = position; }
    Vector3 _pHomePosition() const { return _homePosition; }
    void _pHomePosition(Vector3 position) { _homePosition = position; }
    virtual bool _pIsAtCurrentDestination() const { return _isAtDestination; }
    bool _pIsMoving() const;
    virtual float _pSpeedNormalised() const;
    virtual bool IssueMoveOrder(Vector3 dest, float speedNorm);
    void StopAllMovement(bool force);

    // The target, and attacks on it.
    int _pIdActorBestTarget() const { return _idActorBestTarget; }
    void _pIdActorBestTarget(int idActor);
    const TargetInfo& _pTargetInfo() const { return _targetInfo; }
    bool _pHasTarget() const;
    virtual bool _pHasTargetValid() const { return _pHasTarget() && _ownerActor; }
    float _pTimeSinceTargetAssigned() const;
    void UpdateTarget();
    void UpdateTargetInfo();
    virtual float ScoreKnowledgeBrainSpecific(const KnowledgeSystem::Knowledge& /*knowledge*/) const { return 0; }
    virtual bool _pHasAttacksRanged() const { return false; }
    virtual bool _pHasAttacksMelee() const { return false; }
    bool _pAttackRequested() const { return _attackRequested != 0; }
    /// The request lasts until the end of this frame's `Update`.
    virtual void RequestAttack(int attackId) { _attackRequested = attackId; }

    // The stacks.
    /// Null when nothing was pushed, as when that kind is running on any stack already.
    BehaveBase* PushBehaviour(eBehaviourCore kind, eBType type, bool replace);
    /// For an instance that was taken from the pool already. It ousts a running one of its kind.
    BehaveBase* PushBehaviour(BehaveBase* behaviour, eBType type, bool replace);
    /// Only when the top is of that kind.
    void PopBehaviour(eBehaviourCore kind, eBType type);
    void RemoveBehaviour(eBType type);
    void RevertToDefaultBehaviours(eBType type);
    BehaveBase* GetCurrentBehaviourOfType(eBType type) const;
    eBehaviourCore GetCurrentBehaviourIdFromType(eBType type) const;
    BehaveBase* _pMoveBehaviour() const { return GetCurrentBehaviourOfType(eBType::MOVE); }
    virtual eBehaviourCore GetBehaviourEnumFromNameString(std::string_view name) const;
    virtual std::unique_ptr<BehaveBase> CreateBehaviour(eBehaviourCore kind) const;

    // Path-node scripts.
    const VcsInfo& _pVcsInfo() const { return _vcsInfo; }
    /// Puts the owner on the group's head node and starts that node's behaviour.
    bool VogonConstructorScriptEnter(PathNodeGroup* pathNodeGroup);
    bool VogonConstructorScriptPushBehaviour(eBehaviourCore vcsBehave, bool replace);
    /// The node that was reached becomes home.
    void VogonConstructorScriptExit();

protected:
    virtual void InitialiseBehaviours();
    virtual void PopulateDataFromBlurprint();
    virtual void CreateAndInitialiseKnowledge();
    virtual void UpdateDefaultLookDirection();
    /// A subclass carries out `_attackRequested` before it calls this.
    virtual void UpdateAttacks() { _attackRequested = 0; }

    int _attackRequested = 0;
    const DataBlueprints::DataBlueprint* _blueprint = nullptr;

private:
    static constexpr std::array STACKS{eBType::MOVE, eBType::ATTACK, eBType::MISC, eBType::ROOT};

    /// The top is the last entry.
    struct Stack {
        std::vector<BehaveBase*> behaviours;
        eBehaviourCore defaultKind = eBehaviourCore::NONE;
    };

    Stack& StackOf(eBType type) { return _stacks.at(static_cast<std::size_t>(type)); }
    /// NUM_BTYPE when no top is of that kind.
    eBType FindStackRunning(eBehaviourCore kind) const;
    void CallTops(void (BehaveBase::*call)());
    void CallTop(eBType type, void (BehaveBase::*call)());
    bool HasLivingOwner() const;
    void CheckArrival();

    Ref<ActorLogicBase> _ownerActor;
    eAllegiance _allegiance = eAllegiance::NEUTRAL;
    bool _shouldUpdate = false;
    std::string _knowledgeSysClassName;
    std::unique_ptr<KnowledgeSystem::KnowledgeSystemBase> _knowledgeSystem;

    Vector3 _ourPos{0};
    Vector3 _ourTargetPos{0};
    Vector3 _ourForward{0};
    Vector3 _homePosition{0};
    Vector3 _destinationPos{0};
    float _arrivalRange = 0;
    bool _isAtDestination = false;

    int _idActorBestTarget = -1;
    bool _hadTarget = false;
    TargetInfo _targetInfo;

    /// From `Initialise` to `Kill`.
    bool _hasStacks = false;
    std::array<Stack, STACKS.size()> _stacks;
    VcsInfo _vcsInfo;
};

} // namespace BraskoActor
