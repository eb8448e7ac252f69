/*
 * Drives a movement system through an actor built from JSON, first for its moves and then for its
 * animator. The first test requests moves while a chain is running and compares the recorded
 * starts with the expected order. The second puts the game into play, triggers a fade between two
 * states and questions the system before, during and after it. Time passes only through the frame
 * and second runners, so each check depends on the steps run before it.
 */
#include "actors/core/ActorVisualBase.h"
#include "actors/movement/MovementSystemBase.h"
#include "engine/animation/Animator.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"
#include "support/TestKit.h"

using namespace BraskoActor;

namespace {

/// A move's hash is also its priority.
enum : unsigned { WIND_UP = 1, STRIKE, BOW, DODGE, BROKEN };

/// Lasts a moment, cannot be aborted, and notes its start and its number of parameters.
class BriefMove : public MoveBase {
public:
    BriefMove(MovementSystemBase& system, unsigned hash) : MoveBase(system), _hash(hash) {}

    int _pPriority() const override { return static_cast<int>(_hash); }
    unsigned _pHashId() const override { return _hash; }
    bool _pHasCompleted() const override { return _pTimeSinceStart() >= 0.1f; }

    bool Start(const MoveParams& parameters) override {
        // Noted before the base class runs, so a start is recorded whatever the base returns.
        starts.emplace_back(_hash, parameters.size());
        return MoveBase::Start(parameters);
    }

    // Static, so all moves of all systems write to one list in the order they start. Nothing here
    // clears it, so a further test that plays moves would add to what the first one compares.
    static inline std::vector<std::pair<unsigned, std::size_t>> starts;

private:
    unsigned _hash;
};

// Gives the same number for a hash as BriefMove gives for its own priority. The two must agree, or
// a move would rank differently when asked by hash than when asked directly.
class Fencer : public MovementSystemBase {
    ENGINE_TYPE(Fencer, MovementSystemBase)

    int GetMovePriority(unsigned hashId) const override { return static_cast<int>(hashId); }
    std::string GetMoveNameFromHash(unsigned hashId) const override { return std::to_string(hashId); }

    void SetUpMoveChains() override {
        MoveBase* windUp = AddMove<BriefMove>(WIND_UP);
        // STRIKE gets no chain of its own and is reached only as the follower of WIND_UP.
        windUp->_pMoveNext(AddMove<BriefMove>(STRIKE));
        AddChain(WIND_UP, windUp);
        AddChain(BOW, AddMove<BriefMove>(BOW));
        AddChain(DODGE, AddMove<BriefMove>(DODGE));
        // A chain without a first move, for the failure at the end of the first test.
        AddChain(BROKEN, nullptr);
    }
};

ENGINE_DESCRIBE(Fencer, type) {}

TEST(MovementSystemTest, AChainPlaysOutBeforeQueuedMovesStartByPriority) {
    const auto actor = MakeObject(R"({"components":
        {"ActorDataBase": {"_moveSystType": "Fencer"}, "ActorVisualBase": {}, "ActorLogicBase": {}}})");
    MovementSystemBase& moves = *actor->GetComponent<ActorVisualBase>()->_pMovementSystem();

    EXPECT_TRUE(moves.PlayMove(WIND_UP, false, false, {}));
    // Refused because WIND_UP is still running and cannot be aborted, and this request does not
    // ask to wait as the next three do.
    EXPECT_FALSE(moves.PlayMove(DODGE, true, false, {}));
    EXPECT_TRUE(moves.PlayMove(BOW, true, true, {1}));
    EXPECT_TRUE(moves.PlayMove(DODGE, false, true, {}));
    // BOW is now requested twice. It starts once, with the two parameters of this later request
    // instead of the earlier one.
    EXPECT_TRUE(moves.PlayMove(BOW, false, true, {1, 2}));
    RunSeconds(1);
    // STRIKE comes before the waiting moves because it belongs to the running chain. DODGE (4)
    // then goes ahead of BOW (3), although BOW was asked for first. Four moves of about 0.1 s fit
    // easily into the second that was run.
    EXPECT_EQ(BriefMove::starts, (decltype(BriefMove::starts){{WIND_UP, 0}, {STRIKE, 0}, {DODGE, 0}, {BOW, 2}}));

    LogCapture log;
    EXPECT_FALSE(moves.PlayMove(BROKEN, false, false, {}));
    EXPECT_TRUE(log.Has("no chain antry"));
    // The same request fails again but is expected to log another message, so the first attempt
    // changes what the second one finds.
    EXPECT_FALSE(moves.PlayMove(BROKEN, false, false, {}));
    EXPECT_TRUE(log.Has("not present in dictionary"));
}

TEST(MovementSystemTest, TheAnimatorRunsOnlyInPlayAndAnswersForItsStatesAndBlends) {
    const auto actor = MakeObject(R"({"components":
        {"ActorDataBase": {"_moveSystType": "Fencer"}, "ActorVisualBase": {}, "ActorLogicBase": {}},
        "children": [{"components": {"Animator": {"graph": {
            "states": {"Idle": {}, "Swing": {"clip": {"tracks": {"Transform.scale": [[0, 1], [2, 1]]}}}},
            "transitions": [{"from": "Idle", "to": "Swing", "when": "Swing", "fade": 0.5}]}}}}]})");
    const MovementSystemBase& moves = *actor->GetComponent<ActorVisualBase>()->_pMovementSystem();
    const Ref<Animator> animator = actor->GetComponentInChildren<Animator>();
    ASSERT_EQ(moves._pAnimatorOwner(), animator.Get());
    const int idle = Animator::Hash("Base.Idle");
    const int swing = Animator::Hash("Base.Swing");

    RunFrames(2);
    EXPECT_FALSE(animator->IsEnabled()) << "outside a run";
    SoundFacade::_pInstance()->Initialise();
    GameStateController::SetGameState(GameStateController::eGameState::PLAYING);
    RunFrames(2);
    ASSERT_TRUE(animator->IsEnabled());
    EXPECT_TRUE(moves.IsInAnimatorState(idle, 0));
    EXPECT_TRUE(moves.IsBlendingIntoOrInAnimatorState(idle, 0));
    EXPECT_FALSE(moves.IsInAnimatorState(idle, 1)) << "there is no second layer";
    EXPECT_FALSE(moves.IsBlendingIntoOrInAnimatorState(idle, -1));

    animator->SetTrigger("Swing");
    RunSeconds(0.2);
    // 0.2 s into a fade of 0.5 s, the current state is still Idle and Swing is only the target.
    // The combined query answers for the target alone during a blend, so it is false for Idle.
    EXPECT_TRUE(moves.IsInAnimatorState(idle, 0));
    EXPECT_TRUE(moves.IsBlendingOutOfState(idle, 0));
    EXPECT_TRUE(moves.IsBlendingIntoState(swing, 0));
    EXPECT_FALSE(moves.IsBlendingOutOfState(swing, 0));
    EXPECT_TRUE(moves.IsBlendingIntoOrInAnimatorState(swing, 0));
    EXPECT_FALSE(moves.IsBlendingIntoOrInAnimatorState(idle, 0));

    RunSeconds(1);
    EXPECT_TRUE(moves.IsInAnimatorState(swing, 0));
    EXPECT_FALSE(moves.IsBlendingIntoState(swing, 0));
    EXPECT_TRUE(moves.IsBlendingIntoOrInAnimatorState(swing, 0));
    // The clip lasts 2 s and its clock starts with the fade, not after it: 0.2 s and 1 s make 1.2
    // s, and 1.2 / 2 = 0.6.
    EXPECT_NEAR(moves.GetCurrentStateNormalisedTime(0), 0.6f, 0.05f);
    EXPECT_EQ(moves.GetCurrentStateNormalisedTime(1), 0);
}

} // namespace
