#include "actors/core/ActorVisualBase.h"
#include "actors/movement/MovementSystemBase.h"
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
        starts.emplace_back(_hash, parameters.size());
        return MoveBase::Start(parameters);
    }

    static inline std::vector<std::pair<unsigned, std::size_t>> starts;

private:
    unsigned _hash;
};

class Fencer : public MovementSystemBase {
    ENGINE_TYPE(Fencer, MovementSystemBase)

    int GetMovePriority(unsigned hashId) const override { return static_cast<int>(hashId); }
    std::string GetMoveNameFromHash(unsigned hashId) const override { return std::to_string(hashId); }

    void SetUpMoveChains() override {
        MoveBase* windUp = AddMove<BriefMove>(WIND_UP);
        windUp->_pMoveNext(AddMove<BriefMove>(STRIKE));
        AddChain(WIND_UP, windUp);
        AddChain(BOW, AddMove<BriefMove>(BOW));
        AddChain(DODGE, AddMove<BriefMove>(DODGE));
        AddChain(BROKEN, nullptr);
    }
};

ENGINE_DESCRIBE(Fencer, type) {}

TEST(MovementSystemTest, AChainPlaysOutBeforeQueuedMovesStartByPriority) {
    const auto actor = MakeObject(R"({"components":
        {"ActorDataBase": {"_moveSystType": "Fencer"}, "ActorVisualBase": {}, "ActorLogicBase": {}}})");
    MovementSystemBase& moves = *actor->GetComponent<ActorVisualBase>()->_pMovementSystem();

    EXPECT_TRUE(moves.PlayMove(WIND_UP, false, false, {}));
    EXPECT_FALSE(moves.PlayMove(DODGE, true, false, {}));
    EXPECT_TRUE(moves.PlayMove(BOW, true, true, {1}));
    EXPECT_TRUE(moves.PlayMove(DODGE, false, true, {}));
    EXPECT_TRUE(moves.PlayMove(BOW, false, true, {1, 2}));
    RunSeconds(1);
    EXPECT_EQ(BriefMove::starts, (decltype(BriefMove::starts){{WIND_UP, 0}, {STRIKE, 0}, {DODGE, 0}, {BOW, 2}}));

    LogCapture log;
    EXPECT_FALSE(moves.PlayMove(BROKEN, false, false, {}));
    EXPECT_TRUE(log.Has("no chain antry"));
    EXPECT_FALSE(moves.PlayMove(BROKEN, false, false, {}));
    EXPECT_TRUE(log.Has("not present in dictionary"));
}

} // namespace
