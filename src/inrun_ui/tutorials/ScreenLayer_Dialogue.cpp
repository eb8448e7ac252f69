/*
 * Shows the tutorials' messages through the general dialogue popup, with no speaker or title
 * passed on, and adds a ring tone, a shift for some screen ratios and the back key. FtueStage::Say
 * calls it for each message and waits for the continue callback.
 */
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"

#include "engine/canvas/RectTransform.h"
#include "foundation/GlobalDefines.h"
#include "services/ads/AdFacade.h"
#include "shell/sound/SoundFacade.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

ENGINE_DESCRIBE(ScreenLayer_Dialogue, type) {
    type.Field("_dialoguePanel", &ScreenLayer_Dialogue::_dialoguePanel);
}

void ScreenLayer_Dialogue::OnCreate() {
    constexpr float NARROW_X = 128;
    DialoguePopupScreenBase::OnCreate();
    if (AspectRatioChecker::_adjustForScreenRatio) {
        _dialoguePanel->SetAnchoredX(NARROW_X);
    }
}

void ScreenLayer_Dialogue::OnRegisterScreen() {
    if (!_instance) {
        _instance = this;
    }
}

void ScreenLayer_Dialogue::ShowDialogueText(const std::string& text, Callback<> onShowTextComplete,
                                            Callback<> onContinue) {
    // Tested before the base class shows the popup, since afterwards it would count as up already.
    // A second message in the same call thus stays silent, as does one that comes during a
    // full-screen ad.
    const bool isAdShowing = AdFacade::_pInstance() && AdFacade::_pInstance()->_pIsShowingFullScreenAd();
    if (!_pIsShowing() && !isAdShowing) {
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_ONBOARDING_MOBILE);
    }
    DialoguePopupScreenBase::ShowDialogueText(nullptr, "", text, std::move(onShowTextComplete), {},
                                              std::move(onContinue));
}

void ScreenLayer_Dialogue::OnDeviceBackButtonPressed(bool& isHandled) {
    if (!isHandled) {
        Continue();
    }
}
