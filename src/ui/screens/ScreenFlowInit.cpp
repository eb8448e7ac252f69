/*
 * Asks the facade to show the configured screen and reports FINISHED straight after, without
 * waiting for the transition; the facade must be registered by then.
 */
#include "ui/screens/ScreenFlowInit.h"

#include "ui/screens/ScreenFacade.h"

ENGINE_DESCRIBE(ScreenFlowInit, type) {
    type.Field("_screenName", &ScreenFlowInit::_screenName).Field("_doClearHistory", &ScreenFlowInit::_doClearHistory);
}

void ScreenFlowInit::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    if (!facade) {
        Log::Error("[ScreenFlowInit] Screen Facade not found!");
        return;
    }
    facade->ShowScreen(_screenName, _doClearHistory, true);
    _currentState = InitialisationState::FINISHED;
}
