/*
 * Shares out targets among the members. `IssueBestTargetFromCollection` keeps a recent choice or
 * lets `ChooseTarget` go through the known targets and claim one with `AddTargeter`. A claim is
 * recorded twice, as the member's `_idActorTarget` and in the target's `_numTargeters`, so claims
 * are made and dropped through `AddTargeter` and `RemoveTargeter`, which keep both sides in step.
 * Either call can change `_targets`, so a pointer from `FindTarget` must not be kept across them.
 */
#include "actors/squads/SquadBase.h"

#include "actors/core/ActorDataBase.h"
#include "actors/core/ActorLogicBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

// Given as the targeter, it makes `CanBeTargeted` and `CanBeAttacked` answer for the squad in
// general, not for one member.
constexpr int NOBODY = GlobalDefines::INVALID_ID;

} // namespace

int SquadBase::_pMaxTargetersPerTarget() const {
    // The total includes child actors, because they can claim targets as well.
    return _maxTargetersPerTarget < 0 ? _pNumMembersTotal() : _maxTargetersPerTarget;
}

const SquadTarget* SquadBase::FindTarget(int idActor) const {
    const auto found = std::ranges::find(_targets, idActor, &SquadTarget::_idActor);
    return found != _targets.end() ? &*found : nullptr;
}

SquadTarget* SquadBase::FindTarget(int idActor) {
    return const_cast<SquadTarget*>(std::as_const(*this).FindTarget(idActor));
}

int SquadBase::CountTargeters(int idActorTarget) const {
    const SquadTarget* target = FindTarget(idActorTarget);
    return target != nullptr ? target->_numTargeters : 0;
}

Ref<ActorLogicBase> SquadBase::GetSquadTargetActor(int idActorTarget) const {
    const SquadTarget* target = FindTarget(idActorTarget);
    return target != nullptr ? target->_targetActor : nullptr;
}

int SquadBase::IsMemberTargeting(int idActorMember) const {
    const SquadMember* member = FindMember(idActorMember);
    return member != nullptr ? member->_idActorTarget : NOBODY;
}

void SquadBase::AddTarget(ActorLogicBase* actor) {
    // A new target starts with no targeters. Unless a claim follows, `RemoveInvalidSquadTargets`
    // takes it out again.
    if (actor != nullptr && !IsTargetOfSquad(actor->_pIdActor()) && CanTargetBeAddedToThisSquad(*actor)) {
        _targets.push_back({._idActor = actor->_pIdActor(), ._targetActor = actor});
        OnNumTargetsChanged();
    }
}

void SquadBase::RemoveTarget(int idActor) {
    // Members that claimed the target still hold its id afterwards.
    // `IssueBestTargetFromCollection` notices that the target is no longer listed and clears it.
    if (std::erase_if(_targets, [&](const SquadTarget& target) { return target._idActor == idActor; }) > 0) {
        OnNumTargetsChanged();
    }
}

void SquadBase::RemoveInvalidSquadTargets() {
    for (const SquadTarget& target : std::vector(_targets)) {
        if (!target._targetActor || target._targetActor->_pIsDead() || target._numTargeters == 0) {
            RemoveTarget(target._idActor);
        }
    }
}

bool SquadBase::CanBeTargeted(int targetIdActor, int targeterIdActor) const {
    if (!IsValidTarget(targetIdActor)) {
        return false;
    }
    // An unclaimed target, or the one the member already has, passes whatever the limit. Even a
    // limit of 0 thus lets the first targeter in.
    if (!IsAnyMemberTargetingTarget(targetIdActor) || IsMemberTargeting(targeterIdActor) == targetIdActor) {
        return true;
    }
    // With a limit of 15, a target with 14 targeters takes one more and a target with 15 takes
    // none.
    return (targeterIdActor == NOBODY || IsMemberOfSquad(targeterIdActor)) &&
           CountTargeters(targetIdActor) < _pMaxTargetersPerTarget();
}

bool SquadBase::CanBeAttacked(int targetIdActor, int targeterIdActor) const {
    // Attacking needs a claim: somebody must be targeting the actor, and a named targeter must be
    // targeting this very one.
    if (!IsValidTarget(targetIdActor) || !IsAnyMemberTargetingTarget(targetIdActor) ||
        (targeterIdActor != NOBODY && IsMemberTargeting(targeterIdActor) != targetIdActor)) {
        return false;
    }
    const auto isAttacker = [&](const SquadMember& member) {
        return member._idActorTarget == targetIdActor && member._isAttacking && member._memberActor &&
               member._memberActor->_pIsAlive();
    };
    return std::ranges::count_if(_members, isAttacker) < _maxAttackersPerTarget;
}

void SquadBase::UpdateAttackStatus(int targeterIdActor, bool attacking) {
    if (SquadMember* member = FindMember(targeterIdActor)) {
        // The flag belongs to the member, not to its target, and `RemoveTargeter` leaves it as it
        // is.
        member->_isAttacking = attacking;
    }
}

bool SquadBase::AddTargeter(int idActorTargeter, int idActorTarget, float score) {
    Ref<ActorLogicBase> actor;
    if (!IsMemberOfSquad(idActorTargeter) || !ActorDataBase::FindActor(idActorTarget, actor) ||
        !CanBeTargeted(idActorTarget, NOBODY)) {
        return false;
    }
    const bool isChange = IsMemberTargeting(idActorTargeter) != idActorTarget;
    // Also true when the member still names a target that has dropped out of the list, whose count
    // starts again from zero. It has to be worked out before `AddTarget` lists the target.
    const bool isNew = isChange || !IsTargetOfSquad(idActorTarget);
    AddTarget(actor);
    // `AddTarget` may refuse without saying so. The old claim is given up only after this check,
    // so a refusal costs the member nothing.
    if (!IsTargetOfSquad(idActorTarget)) {
        return false;
    }
    if (isChange) {
        RemoveTargeter(idActorTargeter, NOBODY);
    }
    // Moving from a target with one targeter to one with two removes the first from the list and
    // brings the second to three.
    SquadMember& member = *FindMember(idActorTargeter);
    member._idActorTarget = idActorTarget;
    member._targetScore = score;
    if (isNew) {
        ++FindTarget(idActorTarget)->_numTargeters;
        // Only a new claim restarts the clock. A mere update of the score does not lengthen the
        // time a member is held to its target.
        member._targetingStartTime = Time::Now();
    }
    if (isChange) {
        OnTargetersChanged();
    }
    return true;
}

void SquadBase::RemoveTargeter(int idActorTargeter, int idActorTarget) {
    SquadMember* member = FindMember(idActorTargeter);
    if (member == nullptr || !member->_pHasTarget()) {
        return;
    }
    // Looked up before the member's own id is cleared, as that id may be the key. If the target is
    // no longer listed, only the member's side is reset.
    SquadTarget* target = FindTarget(idActorTarget == NOBODY ? member->_idActorTarget : idActorTarget);
    member->_idActorTarget = NOBODY;
    member->_targetingStartTime = 0;
    member->_targetScore = 0;
    if (target != nullptr && --target->_numTargeters <= 0) {
        RemoveTarget(target->_idActor);
    }
}

int SquadBase::IssueBestTargetFromCollection(const std::vector<KnowledgeSystem::Knowledge>& knowledge,
                                             int idActorMember) {
    if (!IsMemberOfSquad(idActorMember)) {
        return NOBODY;
    }
    if (knowledge.empty() || !IsTargetOfSquad(IsMemberTargeting(idActorMember))) {
        RemoveTargeter(idActorMember, NOBODY);
    }
    const SquadMember& member = *FindMember(idActorMember);
    // With the default of 1.5, a claim made at 10 holds at 11.4 and is open to change at 11.5.
    // Until then the new knowledge is not looked at.
    if (member._pHasTarget() && Time::Now() - member._targetingStartTime < _pTimeTargetingMin()) {
        return member._idActorTarget;
    }
    return ChooseTarget(knowledge, idActorMember);
}

int SquadBase::ChooseTarget(const std::vector<KnowledgeSystem::Knowledge>& knowledge, int idActorMember) {
    // The best target that would have to be shared serves only when none can be had outright.
    const KnowledgeSystem::Knowledge* shared = nullptr;
    for (const KnowledgeSystem::Knowledge& record : knowledge) {
        const int target = record._idActorTarget;
        if (!IsAnyMemberTargetingTarget(target)) {
            // `AddTargeter` gives up the old claim itself. If it refuses, the next record is
            // tried.
            if (AddTargeter(idActorMember, target, record._threatValue)) {
                return target;
            }
            continue;
        }
        // The sole targeter stays where it is. Its score is written directly, so the start of the
        // claim is kept.
        if (IsMemberTargeting(idActorMember) == target && CountTargeters(target) == 1) {
            FindMember(idActorMember)->_targetScore = record._threatValue;
            return target;
        }
        // The first record that fits is kept, which is the greatest threat because of the sorting.
        if (shared == nullptr && CanBeTargeted(target, idActorMember)) {
            shared = &record;
        }
        // Tried even when the target has room, since the count is not checked here. The kick comes
        // first, so that its place is free for the new claim.
        if (ShouldWeKickLowPriorityTargeter(idActorMember, target, record._threatValue, true, false) &&
            AddTargeter(idActorMember, target, record._threatValue)) {
            return target;
        }
    }
    if (shared == nullptr) {
        RemoveTargeter(idActorMember, NOBODY);
        return NOBODY;
    }
    // If the member already shares this target and it is full, `AddTargeter` refuses, and the
    // existing claim stands with its old score.
    AddTargeter(idActorMember, shared->_idActorTarget, shared->_threatValue);
    return shared->_idActorTarget;
}

const SquadMember* SquadBase::FindWeakestTargeter(int idActorTarget) const {
    const SquadMember* weakest = nullptr;
    for (const SquadMember& member : _members) {
        // On equal scores the member that joined first counts as the weakest.
        if (member._idActorTarget == idActorTarget &&
            (weakest == nullptr || member._targetScore < weakest->_targetScore)) {
            weakest = &member;
        }
    }
    return weakest;
}

bool SquadBase::ShouldWeKickLowPriorityTargeter(int idActorMember, int idActorTarget, float targetScore, bool doIt,
                                                bool checkNumTargeters) {
    if (!IsMemberOfSquad(idActorMember) || IsMemberTargeting(idActorMember) == idActorTarget ||
        (checkNumTargeters && CanBeTargeted(idActorTarget, NOBODY))) {
        return false;
    }
    const SquadMember* weakest = FindWeakestTargeter(idActorTarget);
    const float margin = weakest != nullptr ? targetScore - weakest->_targetScore : 0;
    // With the default threshold of 5, a score of 12 pushes out a 7, but an 11 does not. The first
    // condition demands a truly better score even if a subclass sets the threshold to zero or
    // less.
    const bool shouldKick = margin > 0 && margin >= _pScoreKickThreshold();
    if (shouldKick && doIt) {
        KickLowestPriorityTargeter(idActorTarget);
    }
    return shouldKick;
}

void SquadBase::KickLowestPriorityTargeter(int idActorTarget) {
    if (const SquadMember* weakest = FindWeakestTargeter(idActorTarget)) {
        // The member pushed out has no target until one is next issued to it.
        RemoveTargeter(weakest->_idActorMember, idActorTarget);
    }
}

} // namespace BraskoActor
