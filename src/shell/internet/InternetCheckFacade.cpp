/*
 * Turns the engine's reachability status into yes-or-no answers and into a start-up state, which
 * is static and so shared by all instances. Initialising ends at the first update that finds the
 * status no longer pending.
 */
#include "shell/internet/InternetCheckFacade.h"

#include "engine/web/Reachability.h"

ENGINE_DESCRIBE(InternetCheckFacade, type) {}

bool InternetCheckFacade::_pIsOnline() {
    return Reachability::IsOnline();
}

bool InternetCheckFacade::_pHasInternetCheckResult() {
    return Reachability::Status() != eReachability::PENDING_VERIFICATION;
}

void InternetCheckFacade::OnStartInitialising() {
    // An answer that is already there finishes the job without waiting for an update.
    _initState = _pHasInternetCheckResult() ? InitialisationState::FINISHED : InitialisationState::INITIALISING;
}

InitialisationState InternetCheckFacade::OnUpdateInitialising() {
    if (_pHasInternetCheckResult()) {
        _initState = InitialisationState::FINISHED;
    }
    return _initState;
}

void InternetCheckFacade::OnCreate() {
    Owner().KeepAcrossScenes();
}
