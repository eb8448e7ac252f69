/*
 * Checks how a run ends, pauses and restarts when barrels are destroyed, the heroine dies or the
 * application is suspended. The fixture sets her running towards a target of 20 barrels, and
 * destruction is reported straight to the mission manager. The controller is then given frames or
 * seconds to react before its mission state and the global game state are read.
 */
#include "run/GameController.h"

#include "engine/scene/Lifecycle.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/ArenaTestKit.h"

namespace {

using enum GameController::eMissionState;

class GameControllerTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        LetHerRun();
        _game = GameController::_pInstance();
        // Replaces the arena's distant target, so that the mission can be finished within a test.
        MetaMissionManager::_pActiveMission()->_pCountTarget(20);
    }

    static void DestroyBarrels(int count) {
        MetaMissionManager::OnBarrelDestroyed(count);
        // The new count needs frames to reach the mission state and the helicopter before a caller
        // checks them.
        RunFrames(2);
    }

    Ref<GameController> _game;
};

void ComeBackToTheApplication() {
    Lifecycle::SendAppPause(true);
    Lifecycle::SendAppPause(false);
    RunFrames(2);
}

} // namespace

TEST_F(GameControllerTest, TheHelicopterWaitsForTheLastBarrelAndThenExtractsHer) {
    DestroyBarrels(18);
    EXPECT_FALSE(Helicopter::_pInstance()->_pIsTrackingPlayer());
    DestroyBarrels(1);
    EXPECT_TRUE(Helicopter::_pInstance()->_pIsTrackingPlayer());
    DestroyBarrels(1);
    EXPECT_EQ(_game->_pMissionState(), EXTRACT_DELAY);

    // A pause here would stall the extraction; with the objective met, the run has to play on.
    ComeBackToTheApplication();
    RunSeconds(0.6);
    EXPECT_TRUE(Heroine()._pIsInHelicopter());
    EXPECT_TRUE(Heroine()._pIsControlBlocked());
    RunSeconds(3.6);
    EXPECT_EQ(_game->_pMissionState(), FADE_OUT);
    EXPECT_TRUE(IsGameState(eGameState::PLAYING));
    // The fade is still part of PLAYING, so the change of state is awaited separately.
    EXPECT_TRUE(RunUntil([] { return !IsGameState(eGameState::PLAYING); }, 0.5));
    EXPECT_TRUE(IsGameState(eGameState::MISSION_SUCCESS));
}

TEST_F(GameControllerTest, ADeathJustAfterTheObjectiveDoesNotCostTheMission) {
    DestroyBarrels(20);
    Heroine().OnDeath(Axis::LEFT, eDeathReason::SHOT);
    ASSERT_TRUE(RunUntil([] { return !IsGameState(eGameState::PLAYING); }));
    EXPECT_TRUE(IsGameState(eGameState::MISSION_SUCCESS));
}

TEST_F(GameControllerTest, ComingBackPausesALivingHeroineWhereSheIs) {
    Heroine().OnDeath(Axis::LEFT, eDeathReason::SHOT);
    ComeBackToTheApplication();
    EXPECT_TRUE(IsGameState(eGameState::PLAYING));

    // The restart brings her back to life, so the same interruption now has to pause the run.
    _game->Reset();
    RunSeconds(1);
    ComeBackToTheApplication();
    EXPECT_TRUE(IsGameState(eGameState::PLAYING_PAUSED));
    const Vector2 position = Heroine()._pPositionXY();
    const float time = _game->_pTimePlaying();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Heroine()._pPositionXY(), position));
    // Compared exactly, because the clock must not advance at all during the pause.
    EXPECT_EQ(_game->_pTimePlaying(), time);
}

TEST_F(GameControllerTest, AReviveFliesHerBackInAndItsPriceOutlastsAReplay) {
    RunSeconds(3);
    Heroine().OnDeath(Axis::LEFT, eDeathReason::SHOT);
    ASSERT_TRUE(RunUntil([] { return IsGameState(eGameState::SCREEN_REVIVE); }));
    RunSeconds(1);
    _game->Revive(GameController::EReviveReason::GEMS);
    EXPECT_TRUE(Heroine()._pIsInHelicopter());
    EXPECT_TRUE(RunUntil([] { return Heroine()._pState() == Player::eState::ALIVE; }));

    // A replay clears the clock and sends the helicopter away, but the count of gem revives stays
    // at 1.
    _game->Reset();
    EXPECT_EQ(_game->_pGemRevives(), 1);
    EXPECT_EQ(_game->_pTimePlaying(), 0);
    EXPECT_EQ(Helicopter::_pInstance()->_pState(), Helicopter::eState::INACTIVE);
}

TEST_F(GameControllerTest, TimeComesBackToFullSpeedInHalfARealSecond) {
    Time::SetScale(0);
    // Recovery has to follow real time, since a scale of 0 stops scaled time: 0.24 of 0.5 seconds
    // gives 0.48.
    RunSeconds(0.24);
    EXPECT_NEAR(Time::Scale(), 0.48f, 0.05f);
    RunSeconds(0.3);
    EXPECT_EQ(Time::Scale(), 1);

    // Only the run's own state brings it back.
    GameStateController::SetGameState(eGameState::PLAYING_PAUSED);
    Time::SetScale(0.25f);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0.25f);
}
