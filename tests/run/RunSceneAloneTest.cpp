/*
 * Launches straight into a gameplay scene, so that no mission is active, and checks that the run
 * still counts as in progress, keeps her alive and pauses when the application comes back.
 */
#include "desktop/Launch.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Store.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/GameController.h"
#include "run/heroine/Player.h"

namespace {

TEST(GameController, AGameplaySceneOpenedAloneHasNoObjectiveToMeet) {
    LaunchOptions options;
    options.userDir = TestFolder() / "user";
    options.scene = "World_Bazaar_Night";
    PrepareLaunch(options);
    // Written after PrepareLaunch has been given the test's own user folder and before the scene
    // loads, so that the run finds the flag when it starts.
    Store::SetInt("IsGameFTUEComplete", 1);
    LoadFirstScene(options);
    ASSERT_TRUE(RunUntil([] { return IsGameState(eGameState::PLAYING); }));
    ASSERT_FALSE(MetaMissionManager::_pActiveMission());

    RunSeconds(1);
    const GameController& game = *GameController::_pInstance();
    EXPECT_EQ(game._pMissionState(), GameController::eMissionState::IN_PROGRESS);
    ASSERT_TRUE(Player::_pInstance()->_pIsAlive());

    // Coming back to the game pauses a run whose objective is still open.
    Lifecycle::SendAppPause(true);
    Lifecycle::SendAppPause(false);
    RunFrames(2);
    EXPECT_TRUE(IsGameState(eGameState::PLAYING_PAUSED));
    EXPECT_EQ(game._pMissionState(), GameController::eMissionState::IN_PROGRESS);
}

} // namespace
