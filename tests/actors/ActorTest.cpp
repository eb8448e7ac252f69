/*
 * Runs actors, brains, squads and knowledge through simulated frames, with blueprints and
 * templates supplied as JSON. Small subclasses stand in for the game's own: a walker that moves in
 * a straight line, brains that deal or record attacks, and squads and senses that accept nearly
 * everything. A test usually spawns actors from a blueprint, gives an order or a target, lets time
 * run and then looks at positions, health or targets. Many waits are worked out from the walker's
 * speed, so changing that speed changes what they prove.
 */
#include "actors/behaviours/AttackBehaviours.h"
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

    // Takes any destination and ignores the second argument. The goal is the walker's whole idea
    // of movement: it rests when the goal is where it stands.
    bool OnBrainGivenDestination(Vector3 position, float) override {
        _goal = position;
        return true;
    }

private:
    void OnFrame() override {
        // Ten units a second is the measure behind the waits below: a walk of 50 units takes five
        // seconds.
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
        // The damage goes straight to the target, with no shot in between, so health falls by
        // exactly one for each request handled while there is a target.
        if (_pAttackRequested() && _pHasTarget()) {
            _pTargetInfo()._actorTarget->TakeDamage(1, {}, Axis::UP, _pOwnerActor()->_pIdActor(), false, 0);
        }
        BrainActorBase::UpdateAttacks();
    }
};

/// Notes each attack it is asked for, with the time of the request.
class BrawlerBrain : public BrainActorBase {
    ENGINE_TYPE(BrawlerBrain, BrainActorBase)

public:
    // Static, so that a test can read it without going through the brain. It also outlives the
    // actors, so another test that spawns a Brawler has to clear it first.
    static inline std::vector<std::pair<float, int>> attacks;

private:
    std::unique_ptr<BehaveBase> CreateBehaviour(eBehaviourCore kind) const override {
        // Replaces the melee behaviour alone and leaves other kinds to the base class. `Fists` may
        // be declared further down, since a member function's body sees the whole class.
        if (kind == ATTACK_MELEE_CORE) {
            return std::make_unique<Fists>();
        }
        return BrainActorBase::CreateBehaviour(kind);
    }

    void UpdateAttacks() override {
        if (_pAttackRequested()) {
            attacks.emplace_back(Time::Now(), _attackRequested);
        }
        BrainActorBase::UpdateAttacks();
    }

    /// Three blows, of which the random draw never picks the last.
    class Fists : public BehaveAttackMeleeCore {
    public:
        Fists() { _numMeleeAttacks = 3; }
    };
};

/// Fails as it is made.
class FaultyBrain : public BrainActorBase {
    ENGINE_TYPE(FaultyBrain, BrainActorBase)

public:
    FaultyBrain() { throw std::runtime_error("no mind to speak of"); }
};

/// A part of a larger actor, such as a turret on a vehicle.
class Limb : public Walker {
    ENGINE_TYPE(Limb, Walker)

public:
    // This flag is the one difference from a `Walker`, and the child actor test relies on it to
    // tell the two apart.
    Limb() { _isChildActor = true; }
};

// Accepts whatever it is asked to validate, and keeps the range and memory that the base class
// starts with.
class KeenEyes : public KnowledgeSystem::KnowledgeSystemBase {
    ENGINE_TYPE(KeenEyes, KnowledgeSystem::KnowledgeSystemBase)

    bool ValidateKnowledgeProject(const Knowledge&) override { return true; }
};

/// Sees ten units far, and forgets what it has not seen for five seconds.
class Lookout : public KnowledgeSystem::KnowledgeSystemBase {
    ENGINE_TYPE(Lookout, KnowledgeSystem::KnowledgeSystemBase)

public:
    Lookout() {
        // The range is squared. An intruder at (6, 0, 8) is at 36 + 64 = 100, right on the edge,
        // and the watcher test needs it to be noticed there.
        _sightRangeSqrd = 100;
        _memoryTime = 5;
    }

private:
    bool ValidateKnowledgeProject(const Knowledge&) override { return true; }
};

// Accepts any member and any target but one, so that the tests exercise the sharing rules of
// `SquadBase` and not a game's own restrictions.
class Patrol : public SquadBase {
    ENGINE_TYPE(Patrol, SquadBase)

public:
    // No actor has the id -1, so nothing is forbidden until a test names a target.
    int forbiddenTarget = -1;
    float damageHeard = 0;

private:
    // The amount comes by reference and could be changed here. It is left as it is, so the squad
    // listens without softening the blow.
    void OnSquadMemberTakeDamage(int, float& amount) override { damageHeard += amount; }
    bool CanMemberBeAddedToThisSquad(const ActorLogicBase&) const override { return true; }
    bool CanTargetBeAddedToThisSquad(const ActorLogicBase& actor) const override {
        return actor._pIdActor() != forbiddenTarget;
    }
    bool IsValidTarget(int) const override { return true; }
};

// The descriptions are empty because these classes add no fields for JSON. Settings such as
// `_maxMembers`, which the tests give to a `Patrol`, come from its base class.
ENGINE_DESCRIBE(Walker, type) {}
ENGINE_DESCRIBE(ShooterBrain, type) {}
ENGINE_DESCRIBE(BrawlerBrain, type) {}
ENGINE_DESCRIBE(FaultyBrain, type) {}
ENGINE_DESCRIBE(Limb, type) {}
ENGINE_DESCRIBE(KeenEyes, type) {}
ENGINE_DESCRIBE(Lookout, type) {}
ENGINE_DESCRIBE(Patrol, type) {}

class ActorTest : public testing::Test {
protected:
    void SetUp() override {
        // Children take over their parent's properties and replace those they name again: a Hunter
        // keeps the 400 health of Idler but has a mind of its own, which in turn keeps the brain
        // class of Mind. Blank, Vacant, Lost and Doomed are the four ways to have no brain: none
        // asked for, no class named, an unknown class, and a class that throws. A parent may be
        // listed after its child, as Idler is after Watcher.
        AddContent("records/BlueprintManager.json", R"({"type": "BlueprintManager", "_blueprintList": [
            {"name": "Mind", "properties": [
                {"name": "BrainClassName", "value": "ShooterBrain"},
                {"name": "RangeArrival", "type": "Float", "value": 0.1}]},
            {"name": "HunterMind", "parentBlueprint": "Mind", "properties": [
                {"name": "KnowledgeSystem", "value": "KeenEyes"},
                {"name": "Behave_Move", "value": "MOVE_WITHIN_RANGE"},
                {"name": "Behave_Attack", "value": "ATTACK_RANGED_CORE"}]},
            {"name": "BrawlerMind", "parentBlueprint": "Mind", "properties": [
                {"name": "BrainClassName", "value": "BrawlerBrain"},
                {"name": "Behave_Attack", "value": "ATTACK_MELEE_CORE"}]},
            {"name": "ChaserMind", "parentBlueprint": "Mind", "properties": [
                {"name": "Behave_Move", "value": "MOVE_TO_TARGET"}]},
            {"name": "Blank"},
            {"name": "Vacant", "properties": [{"name": "BrainBlueprint", "type": "Blueprint", "value": "Blank"}]},
            {"name": "LostMind", "properties": [{"name": "BrainClassName", "value": "Nobody"}]},
            {"name": "Lost", "properties": [{"name": "BrainBlueprint", "type": "Blueprint", "value": "LostMind"}]},
            {"name": "DoomedMind", "properties": [{"name": "BrainClassName", "value": "FaultyBrain"}]},
            {"name": "Doomed", "properties": [{"name": "BrainBlueprint", "type": "Blueprint", "value": "DoomedMind"}]},
            {"name": "WatcherMind", "parentBlueprint": "Mind", "properties": [
                {"name": "KnowledgeSystem", "value": "Lookout"}]},
            {"name": "Watcher", "parentBlueprint": "Idler", "properties": [
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "WatcherMind"}]},
            {"name": "Idler", "properties": [
                {"name": "Health", "objectMemberName": "_healthMaxBase", "type": "Float", "value": 400},
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "Mind"}]},
            {"name": "Hunter", "parentBlueprint": "Idler", "properties": [
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "HunterMind"}]},
            {"name": "Brawler", "parentBlueprint": "Idler", "properties": [
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "BrawlerMind"}]},
            {"name": "Chaser", "parentBlueprint": "Idler", "properties": [
                {"name": "BrainBlueprint", "type": "Blueprint", "value": "ChaserMind"}]}]})");
        AddContent("templates/Walker.json", R"({"active": false, "components":
            {"ActorDataBase": {}, "ActorVisualBase": {}, "ActorMessagesBase": {}, "Walker": {}}})");
        AddContent("templates/Limb.json", R"({"active": false, "components":
            {"ActorDataBase": {}, "ActorVisualBase": {}, "ActorMessagesBase": {}, "Limb": {}}})");
    }

    // The side is set on the brain, so this suits only blueprints whose brain can be made; the
    // test of brainless actors calls `CreateActor` itself. Two actors spawned with the default
    // side are not enemies.
    static Ref<ActorLogicBase> Spawn(std::string_view blueprint, Vector3 position = {},
                                     eAllegiance side = eAllegiance::PLAYER, const std::string& kind = "Walker") {
        const auto actor =
            ActorDataBase::CreateActor(kind, position, DataBlueprints::BlueprintManager::GetBlueprint(blueprint));
        actor->_pBrain()->_pAllegiance(side);
        return actor;
    }

    template <class T>
    static T& Push(ActorLogicBase& actor, eBehaviourCore kind) {
        // The cast is to a reference, so a kind that does not match `T` throws and fails the test
        // at once.
        return dynamic_cast<T&>(*actor._pBrain()->PushBehaviour(kind, eBType::MOVE, false));
    }

    /// Puts the actor there to stay.
    static void Place(ActorLogicBase& actor, Vector3 position) {
        actor._pPosition(position);
        // Moving the actor leaves the walker's goal as it was, and without the stop it would walk
        // back there.
        actor.StopAllMovement();
    }

    // Looks at movement alone. An idle actor may still have an attack running.
    static bool IsIdle(const ActorLogicBase& actor) { return actor._pBrain()->_pMoveBehaviour() == nullptr; }
};

TEST_F(ActorTest, AHunterClosesInOnTheNearestEnemyAndKillsItFirst) {
    // Puts the clock well past zero, so that the check on the time since the target was assigned
    // cannot pass with a time that was never set.
    RunSeconds(10);
    const auto hunter = Spawn("Hunter", {}, eAllegiance::ENEMY);
    // The ally is the nearest of the three, at 1 unit against 35 and 60, so picking by distance
    // without regard to sides would choose it.
    const auto ally = Spawn("Idler", {1, 0, 0}, eAllegiance::ENEMY);
    const auto far = Spawn("Idler", {-60, 0, 0});
    const auto near = Spawn("Idler", {35, 0, 0});

    ASSERT_TRUE(RunUntil([&] { return hunter->_pHasTarget(); }));
    EXPECT_EQ(hunter->_pBrain()->_pIdActorBestTarget(), near->_pIdActor());
    EXPECT_LT(hunter->_pBrain()->_pTimeSinceTargetAssigned(), 0.1f);

    ASSERT_TRUE(RunUntil([&] { return near->_pIsDead(); }, 20));
    // The hunter stops 20 units short of its target at 35, after a second and a half of walking.
    // The rest of the time goes into 400 hits of one point each.
    EXPECT_NEAR(hunter->_pPosition().x, 15, 0.5f);
    EXPECT_EQ(far->_pHealth(), 400);
    EXPECT_TRUE(RunUntil([&] { return far->_pIsDead(); }, 20));
    EXPECT_EQ(ally->_pHealth(), 400);

    // While the hunter lives, its attack behaviour is in use and so not in the pool. Its death has
    // to bring it back.
    EXPECT_FALSE(BehavePool::_pInstance().FindExistingBehaviour(ATTACK_RANGED_CORE));
    hunter->TakeDamage(400, {}, {}, -1, true, 0);
    EXPECT_TRUE(BehavePool::_pInstance().FindExistingBehaviour(ATTACK_RANGED_CORE));
}

TEST_F(ActorTest, AScriptLeadsThroughTheOriginWaitsOutAThreatAndEndsAtANewHome) {
    // The middle node names no position and so lies at the origin, which must count as a real
    // place to go. It also links back to the start, yet the actor has to go on to the last node,
    // where nothing leads further.
    const auto path = MakeComponent<PathNodeGroup>(R"({"_pathNodes": [
        {"_position": [-5, 0, 0], "_nodeLinkData": [
            {"_linkToNodeId": 1, "_traverseLinkBehaviour": "VCS_TRAVERS_LINK_WAIT_ON_THREAT"}]},
        {"_stopTimeMin": 1, "_stopTimeMax": 1, "_nodeLinkData": [{"_linkToNodeId": 0}, {"_linkToNodeId": 2}]},
        {"_position": [0, 0, 5]}]})");
    const auto actor = Spawn("Idler");
    BrainActorBase& brain = *actor->_pBrain();
    // Having a target is the threat that the first link waits on.
    brain._pIdActorBestTarget(Spawn("Idler", {9, 0, 9})->_pIdActor());
    ASSERT_TRUE(brain.VogonConstructorScriptEnter(path));
    brain.StopAllMovement(false);

    RunSeconds(2);
    // The link to the origin is half a second's walk, so after two seconds the actor is still at
    // the first node only because it waits.
    EXPECT_LT(actor->_pPosition().x, -4);
    brain._pIdActorBestTarget(-1);
    // Half a second of walking and part of the one-second stop: the actor is caught while it
    // stands at the origin.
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
    // No time passes at scale 0 and the walker does not move, but its velocity has to stay what it
    // was before the pause.
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_TRUE(IsNear(actor->_pVelocity(), Vector3(10, 0, 0), 0.01f));
    Time::SetScale(1);

    LogCapture log;
    EXPECT_EQ(actor->_pBrain()->PushBehaviour(NO_CHANGE, eBType::MOVE, false), nullptr);
    EXPECT_TRUE(log.TookError("unknown Behaviour type: 2"));
    // The kind is already running as a move, so asking for it as an attack is refused. The walk
    // must come through both refusals and still reach its end.
    EXPECT_EQ(actor->_pBrain()->PushBehaviour(MOVE_TO_POSIITON, eBType::ATTACK, false), nullptr);
    EXPECT_TRUE(log.Has("Type Requested: ATTACK, Type Already Running: MOVE"));
    ASSERT_TRUE(RunUntil([&] { return IsIdle(*actor); }));
    EXPECT_NEAR(actor->_pPosition().x, 10, 0.1f);
}

TEST_F(ActorTest, BehavioursGoBackToThePoolWithoutTheirOrders) {
    const auto first = Spawn("Idler");
    // These orders are the bait: if the pool kept them, the second actor would walk towards 50 or
    // be destroyed on reaching home.
    Push<BehaveMoveToPosition>(*first, MOVE_TO_POSIITON)._pMoveToPos({50, 0, 0});
    auto& homeward = Push<BehaveReturnHome>(*first, RETURN_HOME);
    homeward._pDestroyOnArrival(true);
    // Switching the actor off is what sends its behaviours back to the pool.
    first->Owner().SetActive(false);
    first->Owner().SetActive(true);

    const auto second = Spawn("Idler");
    second->_pBrain()->_pHomePosition({0, 0, 3});
    // Pushed without a destination on purpose. A leftover one would carry the actor off within the
    // second that follows.
    Push<BehaveMoveToPosition>(*second, MOVE_TO_POSIITON);
    RunSeconds(1);
    EXPECT_EQ(second->_pPosition(), Vector3(0));
    // The same address shows that the behaviour was reused and not made anew, without which the
    // test would prove nothing about forgotten orders.
    EXPECT_EQ(&Push<BehaveReturnHome>(*second, RETURN_HOME), &homeward);
    RunSeconds(1);
    // Home is 3 units away, so the actor has arrived by now. That it still exists shows that the
    // order to destroy it on arrival is gone.
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->_pPosition().z, 3, 0.1f);
}

TEST_F(ActorTest, ASquadSharesOutTargetsAndYieldsOnlyToAClearlyBetterClaim) {
    // With one targeter to a target, the second member must either drive the first away or take
    // something else.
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
    // The forbidden target has by far the highest threat and comes first in the list, so each
    // choice also shows that it is passed over.
    const auto choose = [&](int member, float threat) {
        return squad->IssueBestTargetFromCollection({{._idActorTarget = squad->forbiddenTarget, ._threatValue = 999},
                                                     {._idActorTarget = best, ._threatValue = threat},
                                                     {._idActorTarget = other, ._threatValue = 1}},
                                                    member);
    };

    EXPECT_EQ(choose(holder, 100), best);
    // The holder claimed the target at 100. A claim of 104.9 is too little to drive it off at any
    // time; 105 is enough, but not until the holder has had the target for a while.
    EXPECT_EQ(choose(rival, 104.9f), other);
    EXPECT_EQ(choose(rival, 105), other) << "a target is kept for a while";
    RunSeconds(1.6);
    EXPECT_EQ(choose(rival, 105), best);
    EXPECT_EQ(squad->IsMemberTargeting(holder), -1);
    EXPECT_TRUE(squad->IsAnyMemberTargetingTarget(best));
    EXPECT_FALSE(squad->IsTargetOfSquad(other));

    prize->OnDeath(true, 0, -1);
    RunFrames(2);
    // The target is dead by now, so this asks the squad to remove a targeter that may have nothing
    // left to be removed from. It must end with no target for the member and none in the squad.
    squad->RemoveTargeter(rival, -1);
    EXPECT_EQ(squad->IsMemberTargeting(rival), -1);
    EXPECT_EQ(squad->_pNumTargets(), 0);
}

TEST_F(ActorTest, AKickThatStillLeavesNoRoomPassesOnToTheNextTarget) {
    const auto squad = MakeComponent<Patrol>(R"({"_maxTargetersPerTarget": 2})");
    const auto enlist = [&] {
        const auto member = Spawn("Idler");
        squad->AddMember(member);
        return member->_pIdActor();
    };
    const int weak = enlist();
    const int fair = enlist();
    const int keen = enlist();
    const int crowded = Spawn("Idler")->_pIdActor();
    const int spare = Spawn("Idler")->_pIdActor();
    // Under a limit of two, both members fit on the same target, and their claims of 10 and 12
    // settle which is the weaker.
    ASSERT_EQ(squad->IssueBestTargetFromCollection({{._idActorTarget = crowded, ._threatValue = 10}}, weak), crowded);
    ASSERT_EQ(squad->IssueBestTargetFromCollection({{._idActorTarget = crowded, ._threatValue = 12}}, fair), crowded);
    // Now one targeter too many: kicking the weakest leaves the other, and so still no room.
    squad->_pMaxTargetersPerTarget(1);

    // The claim of 100 beats both. It drives off the member at 10, but the one at 12 still fills
    // the single place, so the newcomer gets the spare target despite its threat of only 1.
    const int chosen = squad->IssueBestTargetFromCollection(
        {{._idActorTarget = crowded, ._threatValue = 100}, {._idActorTarget = spare, ._threatValue = 1}}, keen);
    EXPECT_EQ(chosen, spare);
    EXPECT_EQ(squad->IsMemberTargeting(keen), spare);
    EXPECT_EQ(squad->IsMemberTargeting(weak), -1) << "the kick stands";
    EXPECT_EQ(squad->IsMemberTargeting(fair), crowded);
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
    // Each death takes a member out of the squad while the squad is still going through its
    // members. None may be skipped.
    squad->DamageAllMembers(400, 0);
    EXPECT_EQ(squad->_pNumMembersTotal(), 0);
    for (const auto& actor : actors) {
        EXPECT_TRUE(actor->_pIsDead());
        // Brings the dead actors back under their old ids, so that the same three can be enlisted
        // again.
        actor->InitialiseActor();
    }

    enlistAll();
    Destroy(&squad->Owner());
    RunFrames(2);
    EXPECT_TRUE(ActorDataBase::_pActorIds().empty());
    // The three hunters had 0 to 2. Ids are not handed out again once their actors are gone, nor
    // did the revival use up new ones.
    EXPECT_EQ(Spawn("Idler")->_pIdActor(), 3);
}

TEST_F(ActorTest, ABrawlerStrikesOnlyWhatItFacesWithinReachAndPacesItselfOnTheMove) {
    const auto brawler = Spawn("Brawler", {}, eAllegiance::ENEMY);
    const auto victim = Spawn("Idler", {0, 0, 8});
    // Facing sideways at first, so that the turn towards the victim can be seen although it is out
    // of reach.
    brawler->_pForward(Axis::RIGHT);
    brawler->_pBrain()->_pIdActorBestTarget(victim->_pIdActor());
    RunSeconds(0.5);
    EXPECT_TRUE(BrawlerBrain::attacks.empty()) << "out of reach";
    EXPECT_TRUE(IsNear(brawler->_pForward(), Axis::FORWARD)) << "it turns to face the target all the same";

    Place(*victim, {0, 0, 3});
    RunSeconds(1);
    ASSERT_GE(BrawlerBrain::attacks.size(), 8u) << "standing still, it strikes in every frame";
    std::set<int> blows;
    for (const auto& [time, id] : BrawlerBrain::attacks) {
        blows.insert(id);
    }
    EXPECT_EQ(blows, (std::set<int>{1, 2})) << "the last attack is not drawn";

    // Side by side on the move, it waits between blows.
    BrawlerBrain::attacks.clear();
    // The brawler walks to z = 100 while the victim keeps pace 3 units to its side, so the target
    // stays within reach for the whole run.
    brawler->_pBrain()->IssueMoveOrder({0, 0, 100}, 1);
    victim->_pPosition({3, 0, 0});
    Push<BehaveMoveToPosition>(*victim, MOVE_TO_POSIITON)._pMoveToPos({3, 0, 100});
    RunSeconds(7);
    ASSERT_GE(BrawlerBrain::attacks.size(), 2u);
    // Blows are at least three seconds apart, so seven seconds have room for the two or more that
    // this comparison needs. The small allowance covers rounding in the recorded times.
    for (std::size_t i = 1; i < BrawlerBrain::attacks.size(); ++i) {
        EXPECT_GE(BrawlerBrain::attacks[i].first - BrawlerBrain::attacks[i - 1].first, 3 - 1e-3f);
    }
    // It keeps to its ordered line and is not drawn towards the victim at x = 3.
    EXPECT_NEAR(brawler->_pPosition().x, 0, 0.01f);
    EXPECT_GT(brawler->_pPosition().z, 50);
}

TEST_F(ActorTest, AChaserFollowsAMovingTargetAtOnceButIgnoresASmallStep) {
    const auto chaser = Spawn("Chaser", {}, eAllegiance::ENEMY);
    const auto quarry = Spawn("Idler", {20, 0, 0});
    const auto gap = [&] { return glm::distance(chaser->_pPosition(), quarry->_pPosition()); };
    chaser->_pBrain()->_pIdActorBestTarget(quarry->_pIdActor());
    RunSeconds(0.5);
    EXPECT_GT(chaser->_pPosition().x, 3);
    // From about x = 5 the new place is some 18 units away, or 1.8 of the 2 seconds allowed. A
    // chaser that first finished its old walk would be late.
    Place(*quarry, {20, 0, 10});
    RunSeconds(2);
    EXPECT_LT(gap(), 0.34f) << "it set off for the new place at once";

    const Vector3 halt = chaser->_pPosition();
    // Measured from where the chaser stands, so the gap is exactly 0.45: wider than the one it
    // closes to when it walks, but not enough to make it set off.
    Place(*quarry, halt + Vector3(0.45f, 0, 0));
    RunSeconds(2);
    EXPECT_TRUE(IsNear(chaser->_pPosition(), halt)) << "near enough";
    Place(*quarry, halt + Vector3(0, 0, 2));
    RunSeconds(1);
    EXPECT_LT(gap(), 0.34f);

    chaser->_pBrain()->_pAllegiance(eAllegiance::NEUTRAL);
    const Vector3 last = chaser->_pPosition();
    Place(*quarry, {20, 0, 20});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(chaser->_pPosition(), last)) << "a neutral has nobody to chase";
}

TEST_F(ActorTest, ChildActorsComeBackAndLeaveWithTheirParentButDoNotCountAlone) {
    const auto squad = MakeComponent<Patrol>(R"({"_maxMembers": 1})");
    const auto parent = Spawn("Idler", {10, 0, 0});
    const auto limb = Spawn("Idler", {1, 0, 0}, eAllegiance::PLAYER, "Limb");
    EXPECT_FALSE(parent->_pHasChildrenActors());
    // The missing child and the repeated one are deliberate. Neither may upset the parent, which
    // has to come out with the limb registered.
    parent->RegisterChildActor(nullptr);
    parent->RegisterChildActor(limb);
    parent->RegisterChildActor(limb);
    EXPECT_TRUE(parent->_pHasChildrenActors());

    squad->AddMember(parent);
    squad->AddMember(limb);
    // The limb joins a squad whose single place is taken, because it is counted in the total but
    // not against the limit.
    EXPECT_EQ(squad->_pNumMembersTotal(), 2);
    EXPECT_EQ(squad->_pNumMembers(), 1);
    EXPECT_TRUE(squad->_pIsFull());
    EXPECT_EQ(squad->GetNearestSquadMember({0, 0, 0}, -1), parent->_pIdActor()) << "the limb is nearer";

    // From here the limb is 6 units away and the parent 15, so the hunter would pick the limb if
    // nearness alone decided.
    const auto hunter = Spawn("Hunter", {-5, 0, 0}, eAllegiance::ENEMY);
    RunSeconds(2);
    EXPECT_EQ(hunter->_pBrain()->_pIdActorBestTarget(), parent->_pIdActor()) << "nor is a limb a target of its own";

    // Switched off by hand, so that starting the parent afresh has something to bring back.
    limb->Owner().SetActive(false);
    parent->InitialiseActor();
    EXPECT_TRUE(limb->Owner().IsActiveSelf());

    const int limbId = limb->_pIdActor();
    // Returning the parent must take the limb with it. Two frames are run before looking, and the
    // hunter's id has to be the one that remains.
    parent->ReturnActor();
    RunFrames(2);
    EXPECT_FALSE(limb);
    EXPECT_FALSE(ActorDataBase::ActorExists(limbId));
    EXPECT_EQ(ActorDataBase::_pActorIds(), std::vector{hunter->_pIdActor()});
}

TEST_F(ActorTest, TheNearestMemberAndTheAttackersOfATargetAreFoundAmongTheLiving) {
    const auto squad = MakeComponent<Patrol>(R"({"_maxAttackersPerTarget": 1})");
    std::vector<Ref<ActorLogicBase>> members;
    // The first two are equally far from the origin, for the tie below; the third gives the
    // searches from x = 8 a different answer.
    for (const float x : {5.0f, -5.0f, 9.0f}) {
        members.push_back(Spawn("Idler", {x, 0, 0}));
        squad->AddMember(members.back());
    }
    const auto id = [&](std::size_t index) { return members.at(index)->_pIdActor(); };

    int nearest = -1;
    EXPECT_EQ(squad->GetNearestSquadMember({0, 0, 0}, -1), id(0)) << "the first of two as near";
    EXPECT_EQ(squad->GetNearestSquadMember({0, 0, 0}, id(0)), id(1));
    EXPECT_TRUE(IsNear(squad->GetNearestSquadMemberPosition({8, 0, 0}, -1), Vector3(9, 0, 0)));
    // With the member at 9 left out, the nearest is at 5. The vector runs from the given point to
    // the member: (5, 0, 0) - (8, 0, 3) = (-3, 0, -3).
    EXPECT_TRUE(IsNear(squad->GetVectorToNearestSquadMember({8, 0, 3}, nearest, id(2)), Vector3(-3, 0, -3)));
    EXPECT_EQ(nearest, id(0));
    EXPECT_FLOAT_EQ(squad->GetDistanceToNearestSquadMember({-5, 0, 2}, nearest, -1), 2);
    EXPECT_EQ(nearest, id(1));

    Ref<ActorLogicBase> found;
    EXPECT_TRUE(squad->GetMemberActorByIndex(2, found));
    EXPECT_EQ(found, members[2]);
    // `found` still holds a member from the call before, so the check after this one shows that a
    // failed lookup clears it.
    EXPECT_FALSE(squad->GetMemberActorByIndex(3, found));
    EXPECT_FALSE(found);
    EXPECT_EQ(squad->GetSquadMemberActor(id(1)), members[1]);

    const auto enemy = Spawn("Idler", {0, 0, 20}, eAllegiance::ENEMY);
    const int target = enemy->_pIdActor();
    EXPECT_FALSE(squad->CanBeAttacked(target, -1)) << "nobody targets it yet";
    // Both may target the enemy, but the squad allows one attacker at a time. Targeting and
    // attacking are limited separately.
    ASSERT_TRUE(squad->AddTargeter(id(0), target, 10));
    ASSERT_TRUE(squad->AddTargeter(id(1), target, 10));
    EXPECT_EQ(squad->GetSquadTargetActor(target), enemy);
    EXPECT_FALSE(squad->CanBeAttacked(target, id(2))) << "not its target";
    squad->UpdateAttackStatus(id(0), true);
    EXPECT_FALSE(squad->CanBeAttacked(target, id(1))) << "one attacker at a time";
    members[0]->TakeDamage(400, {}, Axis::UP, -1, true, 0);
    EXPECT_TRUE(squad->CanBeAttacked(target, id(1))) << "the attacker has fallen";

    members[1]->_pHealth(1);
    squad->RestoreAllMemberHealth();
    EXPECT_EQ(members[1]->_pHealth(), 400);
    // The fallen member stood at 5, only one unit away. Of the two that remain, 9 is nearer than
    // -5.
    EXPECT_EQ(squad->GetNearestSquadMember({4, 0, 0}, -1), id(2)) << "the fallen one has left";
}

TEST_F(ActorTest, AnActorWithoutAWorkingBrainLivesOnAndLeavesRemainsOnlyWhenItDiesAloud) {
    AddContent("templates/Wreckable.json", R"({"active": false, "components": {"ActorDataBase": {},
        "ActorVisualBase": {"_prefabsOnDeath": ["", "Wreck"]}, "ActorMessagesBase": {}, "Walker": {}}})");
    // A negative maximum makes an actor that damage cannot kill. It has no messages component
    // either, so it shows that an actor can do without one.
    AddContent("templates/Ghost.json", R"({"active": false, "components":
        {"ActorDataBase": {"_healthMaxBase": -1}, "ActorVisualBase": {}, "Walker": {}}})");
    AddContent("templates/Wreck.json", "{}");
    AddContent("templates/Prop.json", R"({"components": {"ActorDataBase": {}}})");
    // Goes round `Spawn`, which sets the side on a brain that these actors do not have.
    const auto create = [](const std::string& kind, std::string_view blueprint, Vector3 position = {}) {
        return ActorDataBase::CreateActor(kind, position, DataBlueprints::BlueprintManager::GetBlueprint(blueprint));
    };
    const auto countWrecks = [] {
        return std::ranges::count_if(SceneTree::Roots(),
                                     [](const auto& root) { return root->Name() == "Wreck(Clone)"; });
    };

    LogCapture log;
    EXPECT_EQ(create("Walker", "Blank")->_pBrain(), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "no brain was asked for";
    EXPECT_EQ(create("Walker", "Vacant")->_pBrain(), nullptr);
    EXPECT_TRUE(log.Has("ActorLogicBase - CreateBrainForActorTypeClass - Brain BP found but no class name defined in "
                        "it, this actor will have no brain. Brain BP name:Blank"));
    EXPECT_EQ(create("Walker", "Lost")->_pBrain(), nullptr);
    EXPECT_TRUE(log.Has("ActorLogicBase - CreateBrainForActorTypeClass - brain class type can not be found: Nobody"));
    const auto doomed = create("Walker", "Doomed");
    EXPECT_EQ(doomed->_pBrain(), nullptr);
    EXPECT_TRUE(log.TookError("BRAIN FAILURE - no mind to speak of"));
    EXPECT_FALSE(ActorDataBase::CreateActor("", {}, nullptr));
    // The failed creation below must leave the number of ids as it was, once the rejected copy has
    // had two frames to go.
    const std::size_t ids = ActorDataBase::_pActorIds().size();
    EXPECT_FALSE(create("Prop", "Blank"));
    RunFrames(2);
    EXPECT_EQ(ActorDataBase::_pActorIds().size(), ids) << "a copy without logic is thrown away";
    // Calls that would go to the brain must still have an answer without one: no target, and a
    // neutral side.
    doomed->StopAllMovement();
    EXPECT_FALSE(doomed->_pHasTarget());
    EXPECT_EQ(doomed->_pAllegiance(), eAllegiance::NEUTRAL);

    const auto wreckable = create("Wreckable", "Blank", {4, 0, 0});
    wreckable->TakeDamage(60, {}, Axis::UP, -1, false, 0);
    // Blank sets no health, so the maximum is the default of 100, and 60 points of damage leave
    // 0.4. The second blow then kills.
    EXPECT_FLOAT_EQ(wreckable->_pHealthNormalised(), 0.4f);
    wreckable->TakeDamage(60, {}, Axis::UP, -1, false, 0);
    // The actor is already dead, so reporting its death again must not leave a second wreck.
    wreckable->OnDeath(false, 0, -1);
    EXPECT_TRUE(wreckable->_pIsDead());
    EXPECT_EQ(countWrecks(), 1);
    EXPECT_TRUE(IsNear(SceneTree::Find("Wreck(Clone)")->GetTransform().Position(), Vector3(4, 0, 0)));
    create("Wreckable", "Blank")->OnDeath(true, 0, -1);
    EXPECT_EQ(countWrecks(), 1) << "a quiet death leaves nothing behind";

    const auto squad = MakeComponent<Patrol>();
    const auto ghost = create("Ghost", "Blank");
    squad->AddMember(ghost);
    ghost->TakeDamage(1000, {}, Axis::UP, -1, false, 0);
    EXPECT_TRUE(ghost->_pIsAlive());
    // The squad hears of the full amount even though the ghost lives through it.
    EXPECT_EQ(squad->damageHeard, 1000);
}

TEST_F(ActorTest, AWatcherNoticesOnlyEnemiesInSightAndForgetsWhatItHasNotSeenForAWhile) {
    const auto watcher = Spawn("Watcher", {}, eAllegiance::ENEMY);
    const auto intruder = Spawn("Idler", {6, 0, 8});
    Spawn("Idler", {3, 0, 0}, eAllegiance::ENEMY);
    Spawn("Idler", {2, 0, 0}, eAllegiance::NEUTRAL);
    // A reference to the watcher's own list, so the later checks see it change without fetching it
    // again.
    const auto& records = watcher->_pBrain()->_pKnowledgeSys()->_pKnowledgeList();
    RunSeconds(2);
    ASSERT_EQ(records.size(), 1u) << "neither a friend nor a neutral";
    EXPECT_EQ(watcher->_pBrain()->_pIdActorBestTarget(), intruder->_pIdActor());
    EXPECT_FLOAT_EQ(records[0]._threatValue, 290);

    // Last seen at most 1.5 seconds ago.
    Place(*intruder, {0, 0, 12});
    // At 12 units the intruder is out of sight. At worst 1.5 + 3 = 4.5 seconds have passed since
    // it was seen, short of the five it is remembered for; the 2.1 seconds after that bring even
    // the latest sighting to 5.1.
    RunSeconds(3);
    EXPECT_EQ(watcher->_pBrain()->_pIdActorBestTarget(), intruder->_pIdActor()) << "still remembered";
    RunSeconds(2.1);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(watcher->_pBrain()->_pIdActorBestTarget(), -1);

    Place(*intruder, {0, 0, 9});
    // Just over the 1.5 seconds that may pass between two looks, so the watcher has had the chance
    // to see it again.
    RunSeconds(1.6);
    EXPECT_EQ(watcher->_pBrain()->_pIdActorBestTarget(), intruder->_pIdActor()) << "seen again";
}

TEST(KnowledgeTest, TheGreaterThreatComesFirstThenTouchThenNearnessThenAge) {
    using KnowledgeSystem::SENSE;
    // Each record differs from its rival in one respect: 0 has the lower threat, 2 the touch, 3
    // and 4 are nearer than 1, and those two differ in their id alone.
    std::vector<Knowledge> records{
        {._idKnowledge = 0, ._threatValue = 280, ._distanceSqrd = 400, ._senseType = SENSE::VISION},
        {._idKnowledge = 1, ._threatValue = 290, ._distanceSqrd = 100, ._senseType = SENSE::HEARING},
        {._idKnowledge = 2, ._threatValue = 290, ._distanceSqrd = 100, ._senseType = SENSE::TOUCH},
        {._idKnowledge = 3, ._threatValue = 290, ._distanceSqrd = 50, ._senseType = SENSE::HEARING},
        {._idKnowledge = 4, ._threatValue = 290, ._distanceSqrd = 50, ._senseType = SENSE::HEARING}};
    // Puts 4 ahead of 3 before sorting, so that the final order of the pair has to come from the
    // comparison and not from the way they were listed.
    std::ranges::reverse(records);
    std::ranges::sort(records);
    std::vector<int> order;
    for (const Knowledge& record : records) {
        order.push_back(record._idKnowledge);
    }
    EXPECT_EQ(order, (std::vector{2, 3, 4, 1, 0}));
}

TEST_F(ActorTest, AWalkMindfulOfDamageOrThreatsEndsAtTheFirstSignOfEither) {
    const auto walker = Spawn("Idler");
    auto& wary = Push<BehaveMoveToPosition>(*walker, MOVE_TO_POSIITON);
    // The walk would take five seconds, so after one it is still under way, and an early end can
    // only come from the damage.
    wary._pMoveToPos({0, 0, 50});
    wary._pFiniahOnDamage(true);
    RunSeconds(1);
    ASSERT_FALSE(IsIdle(*walker));
    walker->TakeDamage(1, {}, Axis::UP, -1, true, 0);
    RunFrames(2);
    EXPECT_TRUE(IsIdle(*walker));
    const Vector3 stop = walker->_pPosition();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(walker->_pPosition(), stop)) << "and stands where it was hit";

    auto& watchful = Push<BehaveMoveToPosition>(*walker, MOVE_TO_POSIITON);
    EXPECT_EQ(&watchful, &wary) << "from the pool, with its old orders forgotten";
    watchful._pMoveToPos({0, 0, 50});
    watchful._pFiniahOnThreat(true);
    // The same behaviour ended its last walk on a blow like this one. Going on now shows that the
    // order was cleared in the pool.
    walker->TakeDamage(1, {}, Axis::UP, -1, true, 0);
    RunSeconds(1);
    ASSERT_FALSE(IsIdle(*walker)) << "damage means nothing to it now";
    // Giving the brain a target is what counts as a threat here, and this time the walk has been
    // told to end on it.
    walker->_pBrain()->_pIdActorBestTarget(Spawn("Idler", {5, 0, 5}, eAllegiance::ENEMY)->_pIdActor());
    RunFrames(2);
    EXPECT_TRUE(IsIdle(*walker));
}

} // namespace
