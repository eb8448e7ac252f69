/*
 * Plays two tutorials inside the booted game: the slow zones of the jump tutorial during a run,
 * and the carousel that turns to an unlocked heroine after a return from the trophy road. Both set
 * the stored progress first, since it decides whether a tutorial starts at all, then change the
 * game state and watch the result over frames of game time.
 */
#include "engine/storage/Store.h"
#include "frontend/headquarters/Screen_Main.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "run/heroine/Player.h"

#include <unistd.h>

namespace {

/// A routine that never yields would hold its frame for ever; this ends the process instead, which fails the test.
class HangGuard {
public:
    // When the time is up, the alarm signal ends the process by default. The limit is in real
    // seconds, so it also works while no frame completes.
    explicit HangGuard(unsigned seconds) { alarm(seconds); }
    // A copy would cancel the alarm when it is destroyed, while the original still relies on it.
    HangGuard(const HangGuard&) = delete;
    // Zero cancels the pending alarm, so it cannot strike a later test in the same process.
    ~HangGuard() { alarm(0); }
};

TEST(ActionPhaseFTUEController, ADeathInASlowZoneLetsTheGameBackToFullSpeedAtOnce) {
    BootToHeadquarters();
    // Must come before the run starts, because a reset does nothing while the tutorial's
    // controller is loaded.
    ActionPhaseFTUEController::Reset();
    GameStateController::SetGameState(eGameState::PLAYING);
    ASSERT_TRUE(RunUntil([] { return Player::_pInstance() && Screen_HUD::_pInstance()->_pIsShowing(); }));
    RunSeconds(0.5);
    ActionPhaseFTUEController& tutorial = *ActionPhaseFTUEController::_pInstance();
    ASSERT_TRUE(ActionPhaseFTUEController::_pIsGameFTUEActive());

    tutorial.SetTimeScale(0.2f);
    // Makes sure the slowdown took hold; otherwise the full speed checked at the end would prove
    // nothing.
    ASSERT_EQ(Time::Scale(), 0.2f);
    Player::_pInstance()->OnDeath(Axis::LEFT, Player::EDeathReason::SHOT);
    // Well before her restart, which would lift the ceiling as well.
    RunSeconds(0.6);
    EXPECT_TRUE(Player::_pInstance()->_pIsDead());
    EXPECT_EQ(tutorial._pTimeScale(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(FTUE_TrophyRoadReturn, TurnsTheCarouselOneStepAFrameToTheNearestUnlockedHeroine) {
    const HangGuard guard(120);
    BootToHeadquarters();
    Store::SetInt(OnboardingManager::SAVE_KEY_FTUE_TROPHY_ROAD_RETURN, 0);
    // Takes YURDAL as the last type, so its value plus one is the length of the carousel.
    const int count = static_cast<int>(MetaKyrel::eType::YURDAL) + 1;
    const Ref<MetaKyrel> locked = MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType::BRENU);
    ASSERT_TRUE(locked->_pIsLocked());
    // Starting on a locked heroine gives the carousel a reason to turn.
    MetaKyrelManager::SetActiveKyrel(locked);
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    RunSeconds(2);
    GameStateController::SetGameState(eGameState::HQ);

    // The phone call comes first; the back key goes on through it.
    const auto isCalling = [] { return ScreenLayer_Dialogue::_pInstance()->_pIsShowing(); };
    ASSERT_TRUE(RunUntil(isCalling));
    // Ten presses at most, so a phone that never hangs up cannot keep the test here.
    for (int press = 0; press < 10 && isCalling(); ++press) {
        PressBackKey();
    }

    const auto index = [] { return static_cast<int>(MetaKyrelManager::_pActiveKyrel()->_pType()); };
    int last = index();
    int steps = 0;
    for (int frame = 0; frame < 3000 && MetaKyrelManager::_pActiveKyrel()->_pIsLocked(); ++frame) {
        RunFrames();
        // Adding the count before the remainder keeps the step from going negative at the wrap:
        // from the last place to the first, with a count of 5, (0 - 4 + 5) % 5 is 1. A turn
        // backwards would give count - 1 and fail the check below.
        const int step = (index() - last + count) % count;
        EXPECT_LE(step, 1) << "at frame " << frame;
        steps += step;
        last = index();
    }
    // With at most one step a frame, two or more steps mean that the turn was seen in passing and
    // had not finished before the loop began.
    EXPECT_GE(steps, 2) << "the turn was watched";
    EXPECT_FALSE(MetaKyrelManager::_pActiveKyrel()->_pIsLocked());
    EXPECT_EQ(MetaKyrelManager::_pActiveKyrel()->_pType(), MetaKyrel::eType::ZARVEL);
}

} // namespace
