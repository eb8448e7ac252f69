/*
 * Polls the online answer at a fixed interval and acts only when it differs from the last one.
 * Nothing is polled until `InternetCheckFacade` is ready.
 */
#include "shell/internet/InternetChecker.h"

#include "foundation/singletons/Facades.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "shell/internet/InternetCheckFacade.h"
#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenFacade.h"

namespace {

void OnCameOnline() {
    const Ref<ScreenLayer_NoInternet> popUp = ScreenLayer_NoInternet::_pInstance();
    if (popUp && popUp->_pIsShowing()) {
        // The game state is not touched here, so this function does not itself resume a run paused
        // by `OnWentOffline`.
        popUp->EndFlow();
    }
}

void OnWentOffline() {
    using enum GameStateController::eGameState;
    const Ref<ScreenLayer_NoInternet> popUp = ScreenLayer_NoInternet::_pInstance();
    if (!popUp || !Facades<ScreenFacade>::Instance()) {
        return;
    }
    // A refused video shows it too.
    if (!popUp->_pIsShowing()) {
        GameStateController::ShowPopupOverlay(popUp);
    }
    // The run is paused even if the pop-up was already up for another reason.
    if (GameStateController::IsPlaying()) {
        GameStateController::SetGameState(PLAYING_PAUSED);
    }
}

} // namespace

ENGINE_DESCRIBE(InternetChecker, type) {
    type.Field("_testIntervalSecs", &InternetChecker::_testIntervalSecs);
}

void InternetChecker::OnFrame() {
    if (!InternetCheckFacade::_pIsReadyForInternetChecks()) {
        return;
    }
    // Unscaled time keeps the checks going while the game's own time is slowed or stopped. The
    // timer starts at zero, so the first ready frame checks at once.
    _testTimer -= Time::UnscaledDelta();
    if (_testTimer > 0) {
        return;
    }
    _testTimer = _testIntervalSecs;
    const bool isOnline = InternetCheckFacade::_pIsOnline();
    // The last result starts out empty and equals neither answer, so the first check counts as a
    // change: a start without a connection shows the pop-up.
    if (std::exchange(_hasInternetLastResult, isOnline) == isOnline) {
        return;
    }
    if (isOnline) {
        OnCameOnline();
    } else {
        OnWentOffline();
    }
}
