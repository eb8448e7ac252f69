/*
 * Kills the heroine in a live run and checks the ways out of the revive screen: paying with gems,
 * letting the countdown end, or skipping with the back key. A helper brings about the death and
 * returns the screen once it shows; the tests then call its handlers and watch the gem balance and
 * the game state. The advertisement test at the end needs no run.
 */
#include "engine/canvas/Button.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/Interstitial.h"
#include "inrun_ui/results/Screen_Revive.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/heroine/Player.h"

namespace {

// Waits until she is out of the helicopter before killing her, then until the screen shows. It
// uses EXPECT because ASSERT cannot stand in a function that returns a value.
Screen_Revive& Die() {
    EXPECT_TRUE(RunUntil([] { return !Player::_pInstance()->_pIsInHelicopter(); }, 20));
    Player::_pInstance()->OnDeath(Axis::LEFT, Player::EDeathReason::SHOT);
    EXPECT_TRUE(RunUntil([] { return Screen_Revive::_pInstance()->_pIsShowing(); }));
    return *Screen_Revive::_pInstance();
}

TEST(Screen_Revive, GemRevivesGrowDearerAndRunOut) {
    BootIntoRun();
    // Four deaths take her further than the first mission, whose goal would end the run.
    MetaMissionManager::_pActiveMission()->_pCountTarget(1000);
    CurrencyManager::_pGems(100);
    // The prices are 5, 10 and 20 gems: 100 falls to 95, then 85, then 65.
    for (const int gemsLeft : {95, 85, 65}) {
        Die().PurchaseWithGems_OnClick();
        EXPECT_TRUE(IsGameState(eGameState::PLAYING));
        EXPECT_EQ(CurrencyManager::_pGems(), gemsLeft);
        RunSeconds(0.5);
    }
    Screen_Revive& screen = Die();
    EXPECT_FALSE(screen.Owner().Find("**/Gems")->GetComponent<Button>()->IsInteractable());
    // Calls the handler past the disabled button, so the handler itself has to refuse the fourth
    // revive.
    screen.PurchaseWithGems_OnClick();
    EXPECT_EQ(CurrencyManager::_pGems(), 65);
}

TEST(Screen_Revive, TooFewGemsHoldTheCountdownAndThenRestartIt) {
    BootIntoRun();
    CurrencyManager::_pGems(0);
    Screen_Revive& screen = Die();
    RunSeconds(4);
    screen.PurchaseWithGems_OnClick();
    // Far longer than the countdown lasts, so the run would have failed by now had the refused
    // purchase not held it.
    RunSeconds(10);
    PressBackKey();
    RunSeconds(5.5);
    // The four seconds used before the purchase no longer count: 5.5 seconds after the back key
    // the screen still stands, and at 7.5 the mission has failed.
    EXPECT_FALSE(screen._pFadingOut());
    RunSeconds(2);
    EXPECT_TRUE(IsGameState(eGameState::MISSION_FAILED));
}

TEST(Screen_Revive, NothingCanBeBoughtAfterASkip) {
    BootIntoRun();
    CurrencyManager::_pGems(100);
    Screen_Revive& screen = Die();
    EXPECT_EQ(TextAt(screen, "**/Message"), "Shake it off!");
    PressBackKey();
    // Comes while the skip is still fading out; the balance must stay at 100.
    screen.PurchaseWithGems_OnClick();
    RunSeconds(0.6);
    EXPECT_TRUE(IsGameState(eGameState::MISSION_FAILED));
    EXPECT_EQ(CurrencyManager::_pGems(), 100);
}

TEST(Interstitial, ARefusedAdGoesOnAtOnce) {
    MakeObject(R"({"components": {"AdFacade": {}}})");
    LogCapture log;
    int calls = 0;
    Interstitial::Show("fail", [&calls] { ++calls; });
    // No frame has run since the request, so the callback was called before Show returned, and
    // once only.
    EXPECT_EQ(calls, 1);
    log.TookErrors("");
}

} // namespace
