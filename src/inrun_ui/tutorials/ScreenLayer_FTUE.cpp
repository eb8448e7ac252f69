/*
 * Turns a back key press that nothing else has handled into the completed action for which
 * FtueStage::WaitForAction polls.
 */
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"

#include "inrun_ui/tutorials/OnboardingManager.h"

ENGINE_DESCRIBE(ScreenLayer_FTUE, type) {
    type.Field("_ftueBG", &ScreenLayer_FTUE::_ftueBG);
}

void ScreenLayer_FTUE::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_FTUE::OnDeviceBackButtonPressed(bool& isHandled) {
    if (!isHandled) {
        OnboardingManager::_pActionComplete(true);
    }
}
