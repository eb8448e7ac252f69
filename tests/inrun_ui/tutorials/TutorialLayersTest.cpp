#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "shell/sound/SoundFacade.h"

namespace {

bool IsRinging() {
    return static_cast<bool>(SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName("ONBOARDING_MOBILE_1"));
}

TEST(ScreenLayer_FTUE, TheBackKeyCountsAsTheActionAStageWaitsFor) {
    BootToHeadquarters();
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
    EXPECT_FALSE(SoundFacade::_pInstance()->_pHadOneShotThisFrame()) << "it rings only as the phone comes up";
    RunFrames();
    PressBackKey();
    PressBackKey();
    EXPECT_EQ(continues, 1);
}

} // namespace
