#pragma once

#include "actors/core/ClassRegistry.h"
#include "actors/knowledge/Knowledge.h"

namespace BraskoActor {
class ActorLogicBase;
class BrainActorBase;
} // namespace BraskoActor

namespace KnowledgeSystem {

/// A brain's perception. Now and then it looks for hostile actors; it keeps a scored record of each, and gives the
/// brain the best as its target, by way of the squad when there is one. Pointers to records last until the list
/// changes.
class KnowledgeSystemBase : public BraskoActor::ActorPart {
    ENGINE_TYPE(KnowledgeSystemBase, BraskoActor::ActorPart)

public:
    static constexpr float INFINITE = -1;
    static constexpr float ITERATION_TIME_FIND_KNOWLEDGE = 1.5f;
    static constexpr float ITERATION_TIME_UPDATE_KNOWLEDGE = 0.65f;
    static constexpr float SCORE_START_DEFAULT = 300;
    static constexpr float SCORE_MULTIPLIER_HEIGHT_DEFAULT = 1.2f;

    static int GetNewKnowledgeId() { return _nextKnowledgeId++; }

    bool _pHasKnowledge() const { return !_knowledge.empty(); }
    /// The greatest threat first.
    const std::vector<Knowledge>& _pKnowledgeList() const { return _knowledge; }
    Knowledge* GetKnowledgeFromTargetId(int idActorTarget);
    /// A blank record, to be filled in and given to `AddKnowledge`.
    Knowledge GetOrCreateNewKnowledge();
    void AddKnowledge(const Knowledge& knowledge) { _knowledge.push_back(knowledge); }
    void RemoveKnowledge(int listIndex);
    void RemoveKnowledge(const Knowledge& knowledge);

    virtual void Initialise(BraskoActor::ActorLogicBase* actorOwner, BraskoActor::BrainActorBase* brainOwner);
    virtual void Update();
    virtual void ClearAllKnowledge();
    virtual void Shutdown();

protected:
    virtual float _pScoreStarting() const { return SCORE_START_DEFAULT; }
    virtual float _pScoreMultiplierHeight() const { return SCORE_MULTIPLIER_HEIGHT_DEFAULT; }
    /// Whether a record may be kept.
    virtual bool ValidateKnowledgeProject(const Knowledge& knowledge) = 0;
    virtual void FindNewKnowledge();
    virtual void UpdateExistingKnowledge();
    virtual void ScoreKnowledge(Knowledge& knowledge);
    virtual void IssueBestThreat();

    float _sightRangeSqrd = INFINITE;
    /// The life time of new records.
    float _memoryTime = INFINITE;
    float _timeFindKnowledgePeriod = ITERATION_TIME_FIND_KNOWLEDGE;
    float _timeUpdateKnowledgePeriod = ITERATION_TIME_UPDATE_KNOWLEDGE;
    Ref<BraskoActor::ActorLogicBase> _actorOwner;
    Ref<BraskoActor::BrainActorBase> _brainOwner;

private:
    bool IsHostile(const BraskoActor::ActorLogicBase& actor) const;
    void Notice(const BraskoActor::ActorLogicBase& actor);
    void Locate(Knowledge& knowledge, const BraskoActor::ActorLogicBase& target) const;
    /// False when the record is to be dropped.
    bool UpdateRecord(Knowledge& knowledge, bool isRefreshDue);
    Knowledge MakeRecord() const;

    static inline int _nextKnowledgeId = 0;

    float _timerFindKnowledge = 0;
    float _timerUpdateKnowledge = 0;
    std::vector<Knowledge> _knowledge;
    std::vector<Knowledge> _knowledgeUnused;
};

} // namespace KnowledgeSystem
