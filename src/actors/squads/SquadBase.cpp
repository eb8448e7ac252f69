/*
 * Keeps the list of a squad's members and answers questions about their number, visibility and
 * distance. Members leave through `RemoveMember`, which gives up their claim on a target before
 * their entry goes, so the targets' counts stay right. Loops that may remove members run over a
 * copy of the list. Child actors have entries too, but are left out of the individual count, the
 * visibility flags, squad damage and the search for the nearest member.
 */
#include "actors/squads/SquadBase.h"

#include "actors/core/ActorLogicBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

// Also false for an empty reference, so callers may use the actor without a check of their own
// once this holds.
bool IsIndividual(const SquadMember& member) {
    return member._memberActor && !member._memberActor->_pIsChild();
}

} // namespace

ENGINE_DESCRIBE(SquadBase, type) {
    type.Field("_maxMembers", &SquadBase::_maxMembers)
        .Field("_maxTargetersPerTarget", &SquadBase::_maxTargetersPerTarget)
        .Field("_maxAttackersPerTarget", &SquadBase::_maxAttackersPerTarget);
}

void SquadBase::OnStep() {
    UpdateMemberVisibility();
    RemoveInvalidSquadTargets();
    RemoveInvalidSquadMembers();
}

void SquadBase::OnDestroy() {
    // With the targets gone first, the removals below find no count to lower, and
    // `OnNumTargetsChanged` is not called for them.
    ClearAllTargets();
    ClearAllMembers(true);
}

// The pointer leads into `_members`, so it holds only until a member is added or removed.
const SquadMember* SquadBase::FindMember(int idActor) const {
    const auto found = std::ranges::find(_members, idActor, &SquadMember::_idActorMember);
    return found != _members.end() ? &*found : nullptr;
}

SquadMember* SquadBase::FindMember(int idActor) {
    return const_cast<SquadMember*>(std::as_const(*this).FindMember(idActor));
}

void SquadBase::AddMember(ActorLogicBase* actor) {
    // A null actor, a duplicate or one that the subclass refuses leaves the squad unchanged, and
    // the caller is not told.
    if (actor == nullptr || IsMemberOfSquad(actor->_pIdActor()) || !CanMemberBeAddedToThisSquad(*actor)) {
        return;
    }
    actor->_pSquad(this);
    _members.push_back({._idActorMember = actor->_pIdActor(), ._memberActor = actor});
    // Comes after the entry is added, because the default handler ignores the number passed and
    // recounts the list.
    OnNumMembersChanged(1);
}

void SquadBase::RemoveMember(int idActor, bool freeActorAsWell) {
    if (!IsMemberOfSquad(idActor)) {
        return;
    }
    // Must come before the entry is erased, since it looks the member up there. Otherwise the
    // target would go on counting a targeter that has left.
    RemoveTargeter(idActor, GlobalDefines::INVALID_ID);
    // Taken before the erasure, as the entry is what leads from the id to the actor. It may be
    // empty, and then only the entry goes.
    const Ref<ActorLogicBase> actor = GetSquadMemberActor(idActor);
    std::erase_if(_members, [&](const SquadMember& member) { return member._idActorMember == idActor; });
    if (actor) {
        actor->_pSquad(nullptr);
        if (freeActorAsWell) {
            actor->ReturnActor();
        }
    }
    OnNumMembersChanged(-1);
}

void SquadBase::ClearAllMembers(bool freeAsWell) {
    for (const SquadMember& member : std::vector(_members)) {
        RemoveMember(member._idActorMember, freeAsWell);
    }
}

void SquadBase::RemoveInvalidSquadMembers() {
    for (const SquadMember& member : std::vector(_members)) {
        // Removal goes by id, so it works even when the reference to the actor is empty.
        if (!member._memberActor || member._memberActor->_pIsDead()) {
            RemoveMember(member._idActorMember, false);
        }
    }
}

Ref<ActorLogicBase> SquadBase::GetSquadMemberActor(int idActorMember) const {
    const SquadMember* member = FindMember(idActorMember);
    return member != nullptr ? member->_memberActor : nullptr;
}

bool SquadBase::GetMemberActorByIndex(int index, Ref<ActorLogicBase>& actor) const {
    actor = index >= 0 && index < _pNumMembers() ? _members.at(index)._memberActor : nullptr;
    return actor.Get() != nullptr;
}

void SquadBase::RestoreAllMemberHealth() {
    for (const SquadMember& member : _members) {
        // Child actors are healed too, although `DamageAllMembers` passes them over.
        if (member._memberActor) {
            member._memberActor->_pHealth(member._memberActor->_pHealthMax());
        }
    }
}

void SquadBase::DamageAllMembers(float amount, int type) {
    // Over a copy, because a lethal hit removes its member.
    for (const SquadMember& member : std::vector(_members)) {
        if (IsIndividual(member)) {
            ActorLogicBase& actor = *member._memberActor;
            actor.TakeDamage(amount, actor._pPosition(), Axis::UP, GlobalDefines::INVALID_ID, false, type);
        }
    }
}

void SquadBase::UpdateMemberNumbers() {
    // Five entries of which two are child actors give 3. The result is stored, so an actor that
    // becomes a child later is noticed only at the next recount.
    _numMembersIndividual = static_cast<int>(std::ranges::count_if(_members, IsIndividual));
}

void SquadBase::UpdateMemberVisibility() {
    // "Any" starts false and "all" starts true, so that each member can only switch them over. A
    // squad without individual members therefore ends up with "all" true and "any" false.
    _anyMembersVisiblePart = _anyMembersVisibleFull = false;
    _allMembersVisiblePart = _allMembersVisibleFull = true;
    for (const SquadMember& member : _members) {
        if (IsIndividual(member)) {
            _anyMembersVisiblePart |= member._memberActor->_pIsInCameraViewPart();
            _anyMembersVisibleFull |= member._memberActor->_pIsInCameraViewFull();
            _allMembersVisiblePart &= member._memberActor->_pIsInCameraViewPart();
            _allMembersVisibleFull &= member._memberActor->_pIsInCameraViewFull();
        }
    }
}

int SquadBase::GetNearestSquadMember(Vector3 refPosition, int memberIdToIgnore) const {
    int nearest = GlobalDefines::INVALID_ID;
    float nearestSqrd = Math::INFINITE;
    for (const SquadMember& member : _members) {
        if (member._idActorMember == memberIdToIgnore || !IsIndividual(member)) {
            continue;
        }
        const float distanceSqrd = Math::SqrLength(member._memberActor->_pPosition() - refPosition);
        // Squared distances order the members just as well and need no root. The strict comparison
        // keeps the earlier member when two are equally near.
        if (distanceSqrd < nearestSqrd) {
            nearestSqrd = distanceSqrd;
            nearest = member._idActorMember;
        }
    }
    return nearest;
}

Vector3 SquadBase::GetNearestSquadMemberPosition(Vector3 refPosition, int memberIdToIgnore) const {
    const Ref<ActorLogicBase> actor = GetSquadMemberActor(GetNearestSquadMember(refPosition, memberIdToIgnore));
    return actor ? actor->_pPosition() : Vector3(0);
}

Vector3 SquadBase::GetVectorToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor,
                                                 int memberIdToIgnore) const {
    // The id tells a missing member from one standing exactly at `refPosition`, as the vector is
    // zero in both cases.
    nearestMemberIdActor = GetNearestSquadMember(refPosition, memberIdToIgnore);
    const Ref<ActorLogicBase> actor = GetSquadMemberActor(nearestMemberIdActor);
    return actor ? actor->_pPosition() - refPosition : Vector3(0);
}

float SquadBase::GetDistanceToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor,
                                                 int memberIdToIgnore) const {
    return glm::length(GetVectorToNearestSquadMember(refPosition, nearestMemberIdActor, memberIdToIgnore));
}

} // namespace BraskoActor
