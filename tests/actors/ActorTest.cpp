#include "actors/behaviours/GoToBehaviours.h"
#include "actors/blueprints/BlueprintManager.h"
#include "actors/brain/BehavePool.h"
#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorDataBase.h"
#include "actors/core/ActorLogicBase.h"
#include "actors/knowledge/KnowledgeSystemBase.h"
#include "actors/squads/SquadBase.h"
#include "support/TestKit.h"

using namespace BraskoActor;
using KnowledgeSystem::Knowledge;
using enum eBehaviourCore;

namespace {

/// Walks straight to wherever its brain sends it.
class Walker : public ActorLogicBase {
    ENGINE_TYPE(Walker, ActorLogicBase)

public:
    bool _pIsTargetable() const override { return true; }

    bool OnBrainGivenDestination(Vector3 position, float) override {
        _goal = position;
        return true;
    }

private:
    void OnFrame() override {
        constexpr float SPEED = 10;
        ActorLogicBase::OnFrame();
        _pPosition(Math::MoveTowards(_pPosition(), _goal, SPEED * Time::Delta()));
    }

    Vector3 _goal{0};
};

/// Every attack takes one point of health.
class ShooterBrain : public BrainActorBase {
    ENGINE_TYPE(ShooterBrain, BrainActorBase)

    void UpdateAttacks() override {
        if (_pAttackRequested() && _pHasTarget()) {
            _pTargetInfo()._actorTarget->TakeDamage(1, {}, Axis::UP, _pOwnerActor()->_pIdActor(), false, 0);
        }
        BrainActorBase::UpdateAttacks();
    }
};

class KeenEyes : public KnowledgeSystem::KnowledgeSystemBase {
    ENGINE_TYPE(KeenEyes, KnowledgeSystem::KnowledgeSystemBase)

    bool ValidateKnowledgeProject(const Knowledge&) override { return true; }
};

class Patrol : public SquadBase {
    ENGINE_TYPE(Patrol, SquadBase)

public:
    int forbiddenTarget = -1;

private:
    bool CanMemberBeAddedToThisSquad(const ActorLogicBase&) const override { return true; }
    bool CanTargetBeAddedToThisSquad(const ActorLogicBase& actor) const override {
        return actor._pIdActor() != forbiddenTarget;
    }
    bool IsValidTarget(int) const override { return true; }
};

ENGINE_DESCRIBE(Walker, type) {}
ENGINE_DESCRIBE(ShooterBrain, type) {}
ENGINE_DESCRIBE(KeenEyes, type) {}
ENGINE_DESCRIBE(Patrol, type) {}

class ActorTest : public testing::Test {
protected:
    void SetUp() override {
        AddContent("records/BlueprintManager.json", R"({"type": "BlueprintManager", "_blueprintList": [
            {"name": "Mind", "properties": [
                {"name": "BrainClassName", "value": "ShooterBrain"},
                {"name": "RangeArrival", "type": "Float", "value": 0.1}]},
            {"name": "HunterMind", "parentBlueprint": "Mind", "properties": [
                {"name": "KnowledgeSystem", "value": "KeenEyes"},
                {"name": "Behave_Move", "value": "MOVE_WITHIN_RANGE"},
                {"name": "Behave_Attack", "value": "ATTACK_RANGED_CORE"}]},
            {"name": "Idler", "properties": [
                {"name": "Health", "objectMemberName": "_healthMaxBase", "type": "Float", "value": 400},
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "Mind"}]},
            {"name": "Hunter", "parentBlueprint": "Idler", "properties": [
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "HunterMind"}]}]})");
        AddContent("templates/Walker.json", R"({"active": false, "components":
            {"ActorDataBase": {}, "ActorVisualBase": {}, "ActorMessagesBase": {}, "Walker": {}}})");
    }

    static Ref<ActorLogicBase> Spawn(std::string_view blueprint, Vector3 position = {},
                                     eAllegiance side = eAllegiance::PLAYER) {
        const auto actor =
            ActorDataBase::CreateActor("Walker", position, DataBlueprints::BlueprintManager::GetBlueprint(blueprint));
        actor->_pBrain()->_pAllegiance(side);
        return actor;
    }

    template <class T>
    static T& Push(ActorLogicBase& actor, eBehaviourCore kind) {
        return dynamic_cast<T&>(*actor._pBrain()->PushBehaviour(kind, eBType::MOVE, false));
    }

    static bool IsIdle(const ActorLogicBase& actor) { return actor._pBrain()->_pMoveBehaviour() == nullptr; }
};

TEST_F(ActorTest, AHunterClosesInOnTheNearestEnemyAndKillsItFirst) {
    RunSeconds(10);
    const auto hunter = Spawn("Hunter", {}, eAllegiance::ENEMY);
    const auto ally = Spawn("Idler", {1, 0, 0}, eAllegiance::ENEMY);
    const auto far = Spawn("Idler", {-60, 0, 0});
    const auto near = Spawn("Idler", {35, 0, 0});

    ASSERT_TRUE(RunUntil([&] { return hunter->_pHasTarget(); }));
    EXPECT_EQ(hunter->_pBrain()->_pIdActorBestTarget(), near->_pIdActor());
    EXPECT_LT(hunter->_pBrain()->_pTimeSinceTargetAssigned(), 0.1f);

    ASSERT_TRUE(RunUntil([&] { return near->_pIsDead(); }, 20));
    EXPECT_NEAR(hunter->_pPosition().x, 15, 0.5f);
    EXPECT_EQ(far->_pHealth(), 400);
    EXPECT_TRUE(RunUntil([&] { return far->_pIsDead(); }, 20));
    EXPECT_EQ(ally->_pHealth(), 400);

    EXPECT_FALSE(BehavePool::_pInstance().FindExistingBehaviour(ATTACK_RANGED_CORE));
    hunter->TakeDamage(400, {}, {}, -1, true, 0);
    EXPECT_TRUE(BehavePool::_pInstance().FindExistingBehaviour(ATTACK_RANGED_CORE));
}

TEST_F(ActorTest, AScriptLeadsThroughTheOriginWaitsOutAThreatAndEndsAtANewHome) {
    const auto path = MakeComponent<PathNodeGroup>(R"({"_pathNodes": [
        {"_position": [-5, 0, 0], "_nodeLinkData": [
            {"_linkToNodeId": 1, "_traverseLinkBehaviour": "VCS_TRAVERS_LINK_WAIT_ON_THREAT"}]},
        {"_stopTimeMin": 1, "_stopTimeMax": 1, "_nodeLinkData": [{"_linkToNodeId": 0}, {"_linkToNodeId": 2}]},
        {"_position": [0, 0, 5]}]})");
    const auto actor = Spawn("Idler");
    BrainActorBase& brain = *actor->_pBrain();
    brain._pIdActorBestTarget(Spawn("Idler", {9, 0, 9})->_pIdActor());
    ASSERT_TRUE(brain.VogonConstructorScriptEnter(path));
    brain.StopAllMovement(false);

    RunSeconds(2);
    EXPECT_LT(actor->_pPosition().x, -4);
    brain._pIdActorBestTarget(-1);
    RunSeconds(1.2);
    EXPECT_TRUE(IsNear(actor->_pPosition(), Vector3(0), 0.1f));
    ASSERT_TRUE(RunUntil([&] { return IsIdle(*actor); }));
    EXPECT_TRUE(IsNear(actor->_pPosition(), Vector3(0, 0, 5), 0.1f));
    EXPECT_TRUE(IsNear(brain._pHomePosition(), Vector3(0, 0, 5)));
}

TEST_F(ActorTest, NeitherAPauseNorAFailedPushStopsAWalk) {
    const auto actor = Spawn("Idler");
    Push<BehaveMoveToPosition>(*actor, MOVE_TO_POSIITON)._pMoveToPos({10, 0, 0});
    RunFrames(5);
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_TRUE(IsNear(actor->_pVelocity(), Vector3(10, 0, 0), 0.01f));
    Time::SetScale(1);

    LogCapture log;
    EXPECT_EQ(actor->_pBrain()->PushBehaviour(NO_CHANGE, eBType::MOVE, false), nullptr);
    EXPECT_TRUE(log.TookError("unknown Behaviour type: 2"));
    EXPECT_EQ(actor->_pBrain()->PushBehaviour(MOVE_TO_POSIITON, eBType::ATTACK, false), nullptr);
    EXPECT_TRUE(log.Has("Type Requested: ATTACK, Type Already Running: MOVE"));
    ASSERT_TRUE(RunUntil([&] { return IsIdle(*actor); }));
    EXPECT_NEAR(actor->_pPosition().x, 10, 0.1f);
}

TEST_F(ActorTest, BehavioursGoBackToThePoolWithoutTheirOrders) {
    const auto first = Spawn("Idler");
    Push<BehaveMoveToPosition>(*first, MOVE_TO_POSIITON)._pMoveToPos({50, 0, 0});
    auto& homeward = Push<BehaveReturnHome>(*first, RETURN_HOME);
    homeward._pDestroyOnArrival(true);
    first->Owner().SetActive(false);
    first->Owner().SetActive(true);

    const auto second = Spawn("Idler");
    second->_pBrain()->_pHomePosition({0, 0, 3});
    Push<BehaveMoveToPosition>(*second, MOVE_TO_POSIITON);
    RunSeconds(1);
    EXPECT_EQ(second->_pPosition(), Vector3(0));
    EXPECT_EQ(&Push<BehaveReturnHome>(*second, RETURN_HOME), &homeward);
    RunSeconds(1);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->_pPosition().z, 3, 0.1f);
}

TEST_F(ActorTest, ASquadSharesOutTargetsAndYieldsOnlyToAClearlyBetterClaim) {
    const auto squad = MakeComponent<Patrol>(R"({"_maxTargetersPerTarget": 1})");
    const auto enlist = [&] {
        const auto member = Spawn("Idler");
        squad->AddMember(member);
        return member->_pIdActor();
    };
    const int holder = enlist();
    const int rival = enlist();
    const auto prize = Spawn("Idler");
    const int best = prize->_pIdActor();
    const int other = Spawn("Idler")->_pIdActor();
    squad->forbiddenTarget = Spawn("Idler")->_pIdActor();
    const auto choose = [&](int member, float threat) {
        return squad->IssueBestTargetFromCollection({{._idActorTarget = squad->forbiddenTarget, ._threatValue = 999},
                                                     {._idActorTarget = best, ._threatValue = threat},
                                                     {._idActorTarget = other, ._threatValue = 1}},
                                                    member);
    };

    EXPECT_EQ(choose(holder, 100), best);
    EXPECT_EQ(choose(rival, 104.9f), other);
    EXPECT_EQ(choose(rival, 105), other) << "a target is kept for a while";
    RunSeconds(1.6);
    EXPECT_EQ(choose(rival, 105), best);
    EXPECT_EQ(squad->IsMemberTargeting(holder), -1);
    EXPECT_TRUE(squad->IsAnyMemberTargetingTarget(best));
    EXPECT_FALSE(squad->IsTargetOfSquad(other));

    prize->OnDeath(true, 0, -1);
    RunFrames(2);
    squad->RemoveTargeter(rival, -1);
    EXPECT_EQ(squad->IsMemberTargeting(rival), -1);
    EXPECT_EQ(squad->_pNumTargets(), 0);
}

TEST_F(ActorTest, GroupActionsReachEveryMemberThoughEachOneLeaves) {
    const auto squad = MakeComponent<Patrol>();
    const std::array actors{Spawn("Hunter"), Spawn("Hunter"), Spawn("Hunter")};
    const auto enlistAll = [&] {
        for (const auto& actor : actors) {
            squad->AddMember(actor);
        }
    };
    enlistAll();
    squad->DamageAllMembers(400, 0);
    EXPECT_EQ(squad->_pNumMembersTotal(), 0);
    for (const auto& actor : actors) {
        EXPECT_TRUE(actor->_pIsDead());
        actor->InitialiseActor();
    }

    enlistAll();
    Destroy(&squad->Owner());
    RunFrames(2);
    EXPECT_TRUE(ActorDataBase::_pActorIds().empty());
    EXPECT_EQ(Spawn("Idler")->_pIdActor(), 3);
}

} // namespace
