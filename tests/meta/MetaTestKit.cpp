/*
 * Builds the scenes that the meta tests start from: a record, a running meta-game, a finished
 * mission or a child process.
 */
#include "meta/MetaTestKit.h"

#include "meta/MetaGameForwarder.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"

void AddRecord(const std::string& path, std::string_view type, std::string_view fields) {
    // Doubled braces print as single ones. The comma after the type is fixed, so empty fields
    // would leave broken JSON.
    AddContent("records/" + path + ".json", fmt::format(R"({{"type": "{}", {}}})", type, fields));
}

Ref<RewardManager> StartRewards() {
    const Ref<RewardManager> rewards = MakeComponent<RewardManager>();
    rewards->OnStartInitialising();
    return rewards;
}

void StartMetaGame() {
    // Set before anything starts, since the next day is worked out from the clock during the
    // start.
    Clock::Replace({2026, 3, 2, 10});
    SoundFacade::_pInstance()->Initialise();
    StartRewards();
    const Ref<MetaGameForwarder> forwarder = MakeComponent<MetaGameForwarder>();
    ASSERT_TRUE(RunUntil([forwarder] { return forwarder->_pIsFinished(); }));
    GameStateController::SetGameState(GameStateController::eGameState::HQ);
}

void FinishActiveMission() {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    // Adds the whole target, which is enough from any earlier progress. OnClaim refuses a mission
    // that is short of its goal.
    mission->AddToCount(static_cast<float>(mission->_pCountTarget()));
    ASSERT_TRUE(mission->OnClaim());
}

void InNewProcess(const std::function<void()>& run) {
    // A failed EXPECT in the child reaches the parent only through the exit code, so it is turned
    // into 1. _Exit flushes nothing, hence the fflush before it.
    EXPECT_EXIT(
        {
            run();
            std::fflush(stdout);
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
