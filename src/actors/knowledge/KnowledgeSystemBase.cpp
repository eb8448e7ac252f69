/*
 * Turns the list of all actors into one best target for a brain. Each update may search for new
 * hostile actors, then ages, checks and sorts the records, and last issues the best, so the order
 * matters: the issue step reads the front of a list that has just been sorted. Searching and
 * rescoring run on separate timers, while ageing and dropping happen every frame. Dropped records
 * go back to a pool and are reused with their ids.
 */
#include "actors/knowledge/KnowledgeSystemBase.h"

#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorDataBase.h"
#include "actors/core/ActorDummyTarget.h"
#include "actors/squads/SquadBase.h"
#include "foundation/GlobalDefines.h"

namespace KnowledgeSystem {

using namespace BraskoActor;

namespace {

constexpr int MEM_POOL_SIZE_INITIAL = 10;
constexpr float SCORE_BONUS_TOUCH = 15;

// Compares exact types, so a subclass of `ActorDummyTarget` is not taken for a dummy.
bool IsDummy(const ActorLogicBase& actor) {
    return &actor.GetType() == &ActorDummyTarget::StaticType();
}

bool IsDummyOutOfRange(const ActorLogicBase& actor, float distanceSqrd) {
    if (!IsDummy(actor)) {
        return false;
    }
    // The cast relies on the exact type test above. Both sides are squared to avoid a root: a
    // range of 10 gives 100, so a squared distance of 121 is out.
    const float range = static_cast<const ActorDummyTarget&>(actor)._pEffectiveRange();
    return distanceSqrd > range * range;
}

} // namespace

ENGINE_DESCRIBE(KnowledgeSystemBase, type) {}

void KnowledgeSystemBase::Initialise(ActorLogicBase* actorOwner, BrainActorBase* brainOwner) {
    _actorOwner = actorOwner;
    // Without an actor the brain is dropped too, which leaves `Update` with nothing to do.
    _brainOwner = actorOwner != nullptr ? brainOwner : nullptr;
    if (!_brainOwner) {
        return;
    }
    // Random first delays spread the work of many actors over the frames.
    _timerFindKnowledge = Random::Range(0.0f, ITERATION_TIME_FIND_KNOWLEDGE);
    _timerUpdateKnowledge = Random::Range(0.0f, ITERATION_TIME_UPDATE_KNOWLEDGE);
    _knowledge.reserve(MEM_POOL_SIZE_INITIAL);
    // Tops the pool up to its initial size, so a second call adds no more than is lacking.
    // `MakeRecord` reads the actor's id, so the owner must be set by now.
    while (_knowledgeUnused.size() < MEM_POOL_SIZE_INITIAL) {
        _knowledgeUnused.push_back(MakeRecord());
    }
}

void KnowledgeSystemBase::Update() {
    // A dead owner's timers stand still as well, and its brain keeps the target it was last given.
    if (!_actorOwner || !_actorOwner->_pIsAlive() || !_brainOwner) {
        return;
    }
    _timerFindKnowledge -= Time::Delta();
    _timerUpdateKnowledge -= Time::Delta();
    if (_timerFindKnowledge <= 0) {
        // Restarts from the full period, discarding any overshoot, so a long frame leads to one
        // search and not several.
        _timerFindKnowledge = _timeFindKnowledgePeriod;
        FindNewKnowledge();
    }
    UpdateExistingKnowledge();
    IssueBestThreat();
}

// Needs `_brainOwner` to be set. Neutral actors are never hostile, and otherwise any allegiance
// other than the brain's own is.
bool KnowledgeSystemBase::IsHostile(const ActorLogicBase& actor) const {
    const eAllegiance side = actor._pAllegiance();
    return actor._pIsAlive() && actor._pIsTargetable() && side != eAllegiance::NEUTRAL &&
           side != _brainOwner->_pAllegiance();
}

void KnowledgeSystemBase::FindNewKnowledge() {
    for (const auto& [id, actor] : ActorDataBase::_pActorDict()) {
        if (actor && actor != _actorOwner && actor->_pBrain() != nullptr && !actor->_pIsChild() && IsHostile(*actor)) {
            Notice(*actor);
        }
    }
}

void KnowledgeSystemBase::Notice(const ActorLogicBase& actor) {
    const float distanceSqrd = Math::SqrLength(actor._pTargetPos() - _actorOwner->_pTargetPos());
    // The range is stored squared, so a sight of 20 units is 400. The sentinel must be tested
    // first: as a plain limit, -1 would reject every distance.
    if (IsDummyOutOfRange(actor, distanceSqrd) || (_sightRangeSqrd != INFINITE && distanceSqrd > _sightRangeSqrd)) {
        return;
    }
    // One record per target: seeing it again only resets its age, and the periodic refresh handles
    // its position and score.
    if (Knowledge* existing = GetKnowledgeFromTargetId(actor._pIdActor())) {
        existing->_age = 0;
        return;
    }
    Knowledge knowledge = GetOrCreateNewKnowledge();
    knowledge._senseType = SENSE::VISION;
    knowledge._idActorTarget = actor._pIdActor();
    knowledge._lifeTime = _memoryTime;
    knowledge._isDummyTarget = IsDummy(actor);
    Locate(knowledge, actor);
    // A first sighting measures between the aim points.
    knowledge._distanceSqrd = distanceSqrd;
    ScoreKnowledge(knowledge);
    AddKnowledge(knowledge);
}

void KnowledgeSystemBase::Locate(Knowledge& knowledge, const ActorLogicBase& target) const {
    const Vector3 toTarget = target._pPosition() - _actorOwner->_pPosition();
    knowledge._position = target._pPosition();
    knowledge._distanceSqrd = Math::SqrLength(toTarget);
    knowledge._direction = Math::Normalised(toTarget);
    knowledge._isPlayer = target._pIsPlayer();
}

void KnowledgeSystemBase::UpdateExistingKnowledge() {
    // The refresh timer is left running below zero while the list is empty, so the first record to
    // arrive is refreshed in the same frame.
    if (_knowledge.empty()) {
        return;
    }
    const bool isRefreshDue = _timerUpdateKnowledge <= 0;
    if (isRefreshDue) {
        _timerUpdateKnowledge = _timeUpdateKnowledgePeriod;
    }
    // Runs backwards because removal shifts the later entries down; those still to be visited keep
    // their indices.
    for (int i = static_cast<int>(_knowledge.size()) - 1; i >= 0; --i) {
        if (!UpdateRecord(_knowledge[i], isRefreshDue)) {
            RemoveKnowledge(i);
        }
    }
    // Sorted every frame, since new records are appended at the end and scores may have changed.
    std::ranges::sort(_knowledge);
}

bool KnowledgeSystemBase::UpdateRecord(Knowledge& knowledge, bool isRefreshDue) {
    knowledge._hasUpdated = true;
    knowledge._age += Time::Delta();
    // Age is reset by each successful search, so a life time of 1 second with the default search
    // period of 1.5 would drop the record between searches. A life time of -1 never expires.
    const bool isForgotten = knowledge._lifeTime != INFINITE && knowledge._age > knowledge._lifeTime;
    Ref<ActorLogicBase> target;
    // The order matters: `FindActor` fills in `target`, which the next test dereferences. A target
    // that has gone, died, become untargetable or changed to the brain's side loses its record at
    // once.
    if (!ActorDataBase::FindActor(knowledge._idActorTarget, target) || !IsHostile(*target) || isForgotten ||
        !ValidateKnowledgeProject(knowledge)) {
        return false;
    }
    if (isRefreshDue) {
        Locate(knowledge, *target);
        if (IsDummyOutOfRange(*target, knowledge._distanceSqrd)) {
            return false;
        }
        ScoreKnowledge(knowledge);
    }
    return true;
}

void KnowledgeSystemBase::ScoreKnowledge(Knowledge& knowledge) {
    float& threat = knowledge._threatValue;
    // Nearer is better: with the default start of 300, a target 20 units away scores 280. If its
    // direction has a y of 0.5, the default height factor of 1.2 takes off 0.6, leaving 279.4.
    threat = _pScoreStarting() - std::sqrt(knowledge._distanceSqrd);
    if (knowledge._senseType == SENSE::TOUCH) {
        threat += SCORE_BONUS_TOUCH;
    }
    threat -= std::abs(knowledge._direction.y) * _pScoreMultiplierHeight();
    if (Ref<ActorDummyTarget> dummy; ActorDummyTarget::FindActorDummyTarget(knowledge._idActorTarget, dummy)) {
        threat += dummy->_pPriorityScore();
    }
    // Comes last, and `threat` refers into the record, so the brain sees the sum so far.
    threat += _brainOwner->ScoreKnowledgeBrainSpecific(knowledge);
}

void KnowledgeSystemBase::IssueBestThreat() {
    if (!_brainOwner) {
        return;
    }
    if (const Ref<SquadBase> squad = _actorOwner->_pSquad()) {
        // The squad gets the whole list, even an empty one, and picks the target for this member.
        _brainOwner->_pIdActorBestTarget(squad->IssueBestTargetFromCollection(_knowledge, _actorOwner->_pIdActor()));
    } else {
        // With nothing known, the invalid id clears the brain's former target.
        _brainOwner->_pIdActorBestTarget(_pHasKnowledge() ? _knowledge[0]._idActorTarget : GlobalDefines::INVALID_ID);
    }
}

Knowledge* KnowledgeSystemBase::GetKnowledgeFromTargetId(int idActorTarget) {
    const auto found = std::ranges::find(_knowledge, idActorTarget, &Knowledge::_idActorTarget);
    return found != _knowledge.end() ? &*found : nullptr;
}

Knowledge KnowledgeSystemBase::MakeRecord() const {
    return {._idKnowledge = GetNewKnowledgeId(), ._idActorOwner = _actorOwner->_pIdActor()};
}

// Takes the longest-waiting record from the pool, or makes a new one when it is empty. The caller
// gets a copy, so a record that is never added does not return to the pool.
Knowledge KnowledgeSystemBase::GetOrCreateNewKnowledge() {
    if (_knowledgeUnused.empty()) {
        return MakeRecord();
    }
    const Knowledge first = _knowledgeUnused.front();
    _knowledgeUnused.erase(_knowledgeUnused.begin());
    return first;
}

void KnowledgeSystemBase::RemoveKnowledge(int listIndex) {
    // Copied into the pool and blanked before it is erased. A bad index makes `at` throw before
    // either list changes.
    _knowledgeUnused.emplace_back(_knowledge.at(listIndex)).Reset();
    _knowledge.erase(_knowledge.begin() + listIndex);
}

void KnowledgeSystemBase::RemoveKnowledge(const Knowledge& knowledge) {
    // Matches by record id alone; an unknown record is ignored.
    if (const auto found = std::ranges::find(_knowledge, knowledge); found != _knowledge.end()) {
        RemoveKnowledge(static_cast<int>(found - _knowledge.begin()));
    }
}

void KnowledgeSystemBase::ClearAllKnowledge() {
    while (_pHasKnowledge()) {
        RemoveKnowledge(0);
    }
}

// Empties the pool too, unlike `ClearAllKnowledge`, which keeps the records for reuse.
void KnowledgeSystemBase::Shutdown() {
    _knowledge.clear();
    _knowledgeUnused.clear();
}

} // namespace KnowledgeSystem
