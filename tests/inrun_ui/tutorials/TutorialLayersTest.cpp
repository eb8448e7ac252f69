/*
 * Checks how the tutorial overlay and the phone dialogue answer the back key, and that passing a
 * tutorial step this way leaves the player on a screen where the tutorial can go on. The tests
 * boot to the headquarters, bring a layer up directly or by setting the tutorial state, and run a
 * few frames before the press so that the layer is there to receive it.
 */
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "shell/sound/SoundFacade.h"
#include "ui/screens/ScreenFacade.h"

namespace {

// Searches the playing sources by clip name; finding none counts as silence.
bool IsRinging() {
    return static_cast<bool>(SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName("ONBOARDING_MOBILE_1"));
}

TEST(ScreenLayer_FTUE, TheBackKeyCountsAsTheActionAStageWaitsFor) {
    BootToHeadquarters();
    // Cleared first, so that a true value afterwards can only come from the key press.
    OnboardingManager::_pActionComplete(false);
    ScreenBase::ShowPopupOverlay(ScreenLayer_FTUE::_pInstance());
    RunFrames();
    PressBackKey();
    EXPECT_TRUE(OnboardingManager::_pActionComplete());
    EXPECT_TRUE(IsGameState(eGameState::HQ)) << "the press goes no further";
}

TEST(ScreenLayer_Dialogue, RingsWhenThePhoneComesUpAndTheBackKeyGoesOnAtOnce) {
    BootToHeadquarters();
    ScreenLayer_Dialogue& phone = *ScreenLayer_Dialogue::_pInstance();
    int continues = 0;
    phone.ShowDialogueText("A long first message that takes a while to type out.", {}, [&] { ++continues; });
    EXPECT_TRUE(IsRinging());
    RunSeconds(3);

    phone.ShowDialogueText("A second message, still typing when the key comes.", {}, [&] { ++continues; });
    // The first ring may still be sounding, so this asks whether a new sound was started in this
    // frame.
    EXPECT_FALSE(SoundFacade::_pInstance()->_pHadOneShotThisFrame()) << "it rings only as the phone comes up";
    RunFrames();
    PressBackKey();
    PressBackKey();
    // Both messages add to the same counter, so 1 means that two presses without a frame between
    // them ran a single continuation.
    EXPECT_EQ(continues, 1);
}

// A tutorial that asks for a tab, and the game state in which that tab's screen is open.
struct TabTutorial {
    OnboardingManager::eFTUEState tutorial;
    eGameState tabState;
};

class TabTutorialTest : public testing::TestWithParam<TabTutorial> {};

// The back key passes the step that asks for a tab without pressing it; what the tutorial highlights next lies on
// that tab's screen, so the tutorial goes there itself rather than leave the player under its veil.
TEST_P(TabTutorialTest, GoesToTheTabsScreenWhenTheBackKeyPassesTheStepThatAskedForIt) {
    BootToHeadquarters();
    // Starts on a screen that none of the cases expects, so reaching the tab's state proves that
    // the tutorial moved there.
    GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    RunSeconds(1);
    OnboardingManager::_pFtueState(GetParam().tutorial);
    RunFrames(3);
    // Without the overlay the press would go to the trophy road instead and prove nothing, so the
    // test stops here.
    ASSERT_TRUE(ScreenLayer_FTUE::_pInstance()->_pIsShowing());
    PressBackKey();
    RunSeconds(2);
    EXPECT_TRUE(IsGameState(GetParam().tabState));
    // The state alone could change early; the screen flow must have come to rest as well.
    EXPECT_FALSE(Facades<ScreenFacade>::Instance()->_pMainScreenFlow()->_pIsTransitioning());
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, TabTutorialTest,
    testing::Values(TabTutorial{OnboardingManager::eFTUEState::FTUE_SHOP_UPGRADES, eGameState::SHOP},
                    TabTutorial{OnboardingManager::eFTUEState::FTUE_ARMOURY, eGameState::ARMOURY},
                    TabTutorial{OnboardingManager::eFTUEState::FTUE_SMG_LICENSE, eGameState::ARMOURY}));

} // namespace
