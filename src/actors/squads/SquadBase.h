#pragma once

#include "actors/knowledge/Knowledge.h"

namespace BraskoActor {

class ActorLogicBase;

/// One member of a squad, and its claim on a target.
struct SquadMember {
    bool _pHasTarget() const { return _idActorTarget != -1; }

    bool _isAttacking = false;
    int _idActorMember = -1;
    int _idActorTarget = -1;
    float _targetScore = 0;
    float _targetingStartTime = -1;
    Ref<ActorLogicBase> _memberActor;
};

/// An actor that members of a squad are targeting.
struct SquadTarget {
    int _idActor = -1;
    int _numTargeters = 0;
    Ref<ActorLogicBase> _targetActor;
};

/// A group of actors who share out their targets. It limits how many may target and attack each, keeps a member on its
/// target for a while, and lets a clearly better claim push out the weakest. An id of -1 means none throughout.
class SquadBase : public Component {
    ENGINE_TYPE(SquadBase, Component)

public:
    static constexpr float TIME_TARGETING_MIN_DEFAULT = 1.5f;
    static constexpr float SCORE_KICK_THRESHOLD_DEFAULT = 5;

    /// Child actors are not counted.
    int _pNumMembers() const { return _numMembersIndividual; }
    int _pNumMembersTotal() const { return static_cast<int>(_members.size()); }
    int _pNumTargets() const { return static_cast<int>(_targets.size()); }
    bool _pHasMembers() const { return _pNumMembers() > 0; }
    bool _pIsFull() const { return _maxMembers >= 0 && _pNumMembers() >= _maxMembers; }
    int _pMaxTargetersPerTarget() const;
    void _pMaxTargetersPerTarget(int count) { _maxTargetersPerTarget = count; }
    bool _pAnyMembersVisiblePart() const { return _anyMembersVisiblePart; }
    bool _pAnyMembersVisibleFull() const { return _anyMembersVisibleFull; }
    bool _pAllMembersVisiblePart() const { return _allMembersVisiblePart; }
    bool _pAllMembersVisibleFull() const { return _allMembersVisibleFull; }

    // Members.
    /// A full squad takes members too: asking `_pIsFull` is up to the caller.
    virtual void AddMember(ActorLogicBase* actor);
    virtual void RemoveMember(int idActor, bool freeActorAsWell);
    void ClearAllMembers(bool freeAsWell);
    bool IsMemberOfSquad(int idActor) const { return FindMember(idActor) != nullptr; }
    Ref<ActorLogicBase> GetSquadMemberActor(int idActorMember) const;
    bool GetMemberActorByIndex(int index, Ref<ActorLogicBase>& actor) const;
    virtual void OnSquadMemberDeath(int idActorMember) { RemoveMember(idActorMember, false); }
    /// A subclass may change the amount.
    virtual void OnSquadMemberTakeDamage(int /*idActorMember*/, float& /*amount*/) {}
    void RestoreAllMemberHealth();
    void DamageAllMembers(float amount, int type);
    void UpdateMemberNumbers();
    void UpdateMemberVisibility();
    void RemoveInvalidSquadMembers();

    // The nearest member that is no child actor. Vectors and distances are zero when there is none.
    int GetNearestSquadMember(Vector3 refPosition, int memberIdToIgnore) const;
    Vector3 GetNearestSquadMemberPosition(Vector3 refPosition, int memberIdToIgnore) const;
    Vector3 GetVectorToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor, int memberIdToIgnore) const;
    float GetDistanceToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor, int memberIdToIgnore) const;

    // Targets.
    /// Chooses a member's target from what it knows, which is sorted with the greatest threat first.
    virtual int IssueBestTargetFromCollection(const std::vector<KnowledgeSystem::Knowledge>& knowledge,
                                              int idActorMember);
    virtual bool CanBeTargeted(int targetIdActor, int targeterIdActor) const;
    virtual bool CanBeAttacked(int targetIdActor, int targeterIdActor) const;
    void UpdateAttackStatus(int targeterIdActor, bool attacking);
    bool AddTargeter(int idActorTargeter, int idActorTarget, float score);
    /// A target of -1 stands for the member's current one.
    void RemoveTargeter(int idActorTargeter, int idActorTarget);
    bool ShouldWeKickLowPriorityTargeter(int idActorMember, int idActorTarget, float targetScore, bool doIt,
                                         bool checkNumTargeters);
    void KickLowestPriorityTargeter(int idActorTarget);
    void AddTarget(ActorLogicBase* actor);
    void RemoveTarget(int idActor);
    void ClearAllTargets() { _targets.clear(); }
    void RemoveInvalidSquadTargets();
    bool IsTargetOfSquad(int idActor) const { return FindTarget(idActor) != nullptr; }
    Ref<ActorLogicBase> GetSquadTargetActor(int idActorTarget) const;
    /// The member's target.
    int IsMemberTargeting(int idActorMember) const;
    bool IsAnyMemberTargetingTarget(int idActorTarget) const { return CountTargeters(idActorTarget) > 0; }

protected:
    virtual float _pScoreKickThreshold() const { return SCORE_KICK_THRESHOLD_DEFAULT; }
    virtual float _pTimeTargetingMin() const { return TIME_TARGETING_MIN_DEFAULT; }
    virtual bool CanMemberBeAddedToThisSquad(const ActorLogicBase& actor) const = 0;
    virtual bool CanTargetBeAddedToThisSquad(const ActorLogicBase& actor) const = 0;
    virtual bool IsValidTarget(int targetIdActor) const = 0;
    virtual void OnNumMembersChanged(int /*change*/) { UpdateMemberNumbers(); }
    virtual void OnNumTargetsChanged() {}
    virtual void OnTargetersChanged() {}
    void OnStep() override;
    void OnDestroy() override;

private:
    const SquadMember* FindMember(int idActor) const;
    SquadMember* FindMember(int idActor);
    const SquadTarget* FindTarget(int idActor) const;
    SquadTarget* FindTarget(int idActor);
    int CountTargeters(int idActorTarget) const;
    const SquadMember* FindWeakestTargeter(int idActorTarget) const;
    int ChooseTarget(const std::vector<KnowledgeSystem::Knowledge>& knowledge, int idActorMember);

    /// Negative is unlimited.
    int _maxMembers = -1;
    /// Negative is as many as there are members.
    int _maxTargetersPerTarget = 15;
    int _maxAttackersPerTarget = 1;

    /// In order of joining, which settles ties.
    std::vector<SquadMember> _members;
    std::vector<SquadTarget> _targets;
    int _numMembersIndividual = 0;
    bool _anyMembersVisiblePart = false;
    bool _anyMembersVisibleFull = false;
    bool _allMembersVisiblePart = false;
    bool _allMembersVisibleFull = false;
};

} // namespace BraskoActor
