#include "meta/powerups/MetaPowerUpManager.h"
#include "run/ArenaTestKit.h"
#include "run/heroine/markers/Bouncer.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/WorldOffsetController.h"

#include <set>

namespace {

/// What a stretch of running looked like, in heights above the street.
struct Flight {
    float peak = 0;
    int jumps = 0;
};

class PlayerMovementTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        _streetLevel = Heroine()._pPositionXY().y;
        LetHerRun();
        RunSeconds(1.5);
    }

    float HerHeight() const { return Heroine()._pPositionXY().y - _streetLevel; }
    static int HerLane() { return LevelController::ZPositionToLane(Heroine()._pPositionXZ().y); }

    /// Runs for a second and a half, pressing jump in the given frames.
    Flight Fly(const std::set<int>& presses) const {
        Flight flight;
        for (int frame = 0; frame < 75; ++frame) {
            if (presses.contains(frame)) {
                Heroine().OnJumpDown();
            }
            RunFrames();
            flight.jumps += Heroine()._pDidJumpThisFrame() ? 1 : 0;
            flight.peak = std::max(flight.peak, HerHeight());
        }
        return flight;
    }

    float _streetLevel = 0;
};

/// How far she has run, through the shifts of the world.
float Travelled() {
    return WorldOffsetController::_pWorldXOffset() + Heroine()._pPositionXY().x;
}

/// A floor in her lane that rises this much above the street, starting this far ahead of her.
void PlaceStep(float height, float ahead) {
    PlaceInArena(fmt::format(R"({{"layer": "RunnableSurface", "components": {{"LevelRunnableSurface": {{}},
                     "BoxCollider": {{"size": [4, {0}, 2], "centre": [2, {1}, 1]}}}}}})",
                             height, -height / 2),
                 {ahead, height - Player::RADIUS, -1});
}

} // namespace

// The sections are laid out for this speed and these heights.
TEST_F(PlayerMovementTest, RunsAndJumpsAsFarAsTheSectionsExpect) {
    EXPECT_NEAR(Heroine()._pVelocity2D().x, 7, 0.05f);
    EXPECT_NEAR(Fly({0}).peak, 2.4f, 0.05f);
    EXPECT_NEAR(Fly({0, 15}).peak, 3.3f, 0.05f);
    EXPECT_NEAR(Fly({0, 2}).peak, 2.4f, 0.05f) << "a hasty second jump must not slow her rise";
    EXPECT_EQ(Fly({0, 15, 25}).jumps, 2) << "the third press is dropped, not kept for the landing";
    EXPECT_TRUE(Heroine()._pIsOnGround());
    EXPECT_NEAR(HerHeight(), 0, 0.01f);
}

TEST_F(PlayerMovementTest, NoJumpWhileHerControlsAreBlocked) {
    Heroine()._pIsControlBlocked(true);
    EXPECT_EQ(Fly({0}).jumps, 0);
    Heroine()._pIsControlBlocked(false);
    EXPECT_EQ(Fly({10}).jumps, 1);
}

TEST_F(PlayerMovementTest, ChangesLaneForALedgeOnlyByJumping) {
    const Vector3 ledgeInSecondLane{3, 1.5f, 1};
    PlaceInArena(Use("Kit/Ledge6x2"), ledgeInSecondLane);
    EXPECT_NEAR(Fly({}).peak, 0, 0.01f);
    EXPECT_EQ(HerLane(), 0);

    PlaceInArena(Use("Kit/Ledge6x2"), ledgeInSecondLane);
    Heroine().OnJumpDown();
    RunSeconds(0.8);
    EXPECT_EQ(HerLane(), 1);
    EXPECT_NEAR(HerHeight(), 2, 0.01f);
}

// At full speed she climbs 7 × 0.02 for her run, 0.05 of tolerance and 0.02 for a step of gravity in one step. The
// floor query rounds an edge by her radius, so a higher step may still be climbed in bits, up to about 0.7.
TEST_F(PlayerMovementTest, RunsUpAStepOfAFifthButNotOneOfThreeQuarters) {
    PlaceStep(0.2f, 2);
    RunSeconds(0.5);
    EXPECT_TRUE(Heroine()._pIsAlive());
    EXPECT_NEAR(HerHeight(), 0.2f, 0.01f);

    PlaceStep(0.75f, 2);
    RunSeconds(0.5);
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::OBSTACLE);
}

TEST_F(PlayerMovementTest, ABouncerThrowsHerHigherThanAnyJumpAndLeavesHerOne) {
    PlaceInArena(Use("Kit/Bouncer"), {2, -Player::RADIUS, 0});
    ASSERT_TRUE(RunUntil([&] { return HerHeight() > 1; }, 2));
    const Flight flight = Fly({12, 20});
    EXPECT_GT(flight.peak, 4);
    EXPECT_EQ(flight.jumps, 1);
}

TEST_F(PlayerMovementTest, ABouncerThrowsHerOnceUntilItsSectionIsReset) {
    const Ref<Bouncer> bouncer = PlaceInArena(Use("Kit/Bouncer"), {2, -Player::RADIUS, 0})->GetComponent<Bouncer>();
    const auto runOver = [&] {
        Heroine().Reset({bouncer->GetTransform().Position().x - 2, Heroine()._pPositionXY().y, 0});
        return Fly({}).peak;
    };
    EXPECT_GT(Fly({}).peak, 3);
    EXPECT_NEAR(runOver(), 0, 0.01f);
    bouncer->Reset();
    EXPECT_GT(runOver(), 3);
}

TEST_F(PlayerMovementTest, AControlBlockHoldsHerControlsWhileSheIsInsideAny) {
    const auto placeBlock = [](float ahead, float length) {
        PlaceInArena(fmt::format(R"({{"layer": "PlayerEventTrigger", "components": {{"BlockControlsTrigger": {{}},
                         "BoxCollider": {{"size": [{0}, 3, 8], "centre": [{1}, 1, 3], "trigger": true}}}}}})",
                                 length, length / 2),
                     {ahead, 0, 0});
    };
    const auto travelled = [start = Travelled()] { return Travelled() - start; };
    const auto runTo = [&](float x) { ASSERT_TRUE(RunUntil([&] { return travelled() > x; })); };
    placeBlock(4, 4);
    placeBlock(6, 6);
    runTo(3);
    EXPECT_FALSE(Heroine()._pIsControlBlocked());
    runTo(5);
    EXPECT_TRUE(Heroine()._pIsControlBlocked());
    // Out of the first, still in the second.
    runTo(9);
    EXPECT_TRUE(Heroine()._pIsControlBlocked());
    runTo(14);
    EXPECT_FALSE(Heroine()._pIsControlBlocked());
}

TEST_F(PlayerMovementTest, AfterAHelicopterDropsHerSheCannotJumpUntilSheLands) {
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::HELICOPTER);
    Heroine().OnHelicopterPowerUp(Helicopter::ePlayerMode::INSTANT_ATTACH);
    RunFrames(2);
    ASSERT_TRUE(Heroine()._pIsInHelicopter());
    ASSERT_TRUE(RunUntil([] { return !Heroine()._pIsInHelicopter(); }, 30));
    ASSERT_GT(HerHeight(), 1);

    Heroine().OnJumpDown();
    RunFrames();
    EXPECT_FALSE(Heroine()._pDidJumpThisFrame());
    ASSERT_TRUE(RunUntil([] { return Heroine()._pIsOnGround(); }, 5));
    EXPECT_EQ(Fly({0}).jumps, 1);
}

TEST_F(PlayerMovementTest, ARestartInMidJumpForgetsTheFlight) {
    Heroine().OnJumpDown();
    RunSeconds(0.2);
    Heroine().Reset({Heroine()._pPositionXY().x - 3, _streetLevel, 0});
    EXPECT_NEAR(Fly({}).peak, 0, 0.01f);
    EXPECT_EQ(Fly({0, 15}).jumps, 2);
}
