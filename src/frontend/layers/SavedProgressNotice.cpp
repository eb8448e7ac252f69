/*
 * Polls the store each frame for two kinds of news, how the save was opened and whether saving now
 * fails, and puts them in the shared message box. News that comes at a bad moment is not dropped:
 * the flags are set only when the box is filled, so the check repeats until CanBreakIn allows it.
 */
#include "frontend/layers/SavedProgressNotice.h"

#include "engine/storage/Store.h"
#include "foundation/singletons/Facades.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenFacade.h"

ENGINE_DESCRIBE(SavedProgressNotice, type) {}

namespace {

using eGameState = GameStateController::eGameState;

/// The menus' own states, in which nothing else is being shown or played out.
bool IsInMenus() {
    switch (GameStateController::_pGameState()) {
    case eGameState::HQ:
    case eGameState::SHOP:
    case eGameState::ARMOURY:
    case eGameState::DAILY_MISSIONS:
    case eGameState::TROPHY_ROAD:
    case eGameState::SETTINGS:
        return true;
    default:
        return false;
    }
}

bool CanBreakIn() {
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    const Ref<ScreenLayer_MessagePopUp> box = ScreenLayer_MessagePopUp::_pInstance();
    // An empty box is ruled out before IsShowing is asked about it, and a box already in view is
    // left alone so that its message is not overwritten.
    return IsInMenus() && screens != nullptr && !screens->_pIsAnyScreenTweening() && box && !FrontEnd::IsShowing(box) &&
           !FrontEnd::IsShowing(ScreenLayer_FTUE::_pInstance()) &&
           !FrontEnd::IsShowing(ScreenLayer_Dialogue::_pInstance());
}

} // namespace

void SavedProgressNotice::OnFrame() {
    if (!Store::IsFailing()) {
        _hasToldFailure = false;
    }
    const Store::eOpened opened = Store::HowOpened();
    const bool isOpeningNews = !_hasToldOpening && opened != Store::eOpened::AS_SAVED;
    const bool isFailureNews = !_hasToldFailure && Store::IsFailing();
    if ((!isOpeningNews && !isFailureNews) || !CanBreakIn()) {
        return;
    }
    const Ref<ScreenLayer_MessagePopUp> box = ScreenLayer_MessagePopUp::_pInstance();
    // The opening goes first when both are pending. The failure keeps its flag unset and is told
    // in a later frame, if saving still fails by then.
    if (isOpeningNews) {
        _hasToldOpening = true;
        const bool isRestored = opened == Store::eOpened::RESTORED;
        box->SetOneButtonMode(isRestored ? "POPUP_PROGRESS_RESTORED_HEADER" : "POPUP_PROGRESS_LOST_HEADER",
                              isRestored ? "POPUP_PROGRESS_RESTORED_BODY" : "POPUP_PROGRESS_LOST_BODY");
    } else {
        _hasToldFailure = true;
        box->SetOneButtonMode("POPUP_PROGRESS_UNSAVED_HEADER", "POPUP_PROGRESS_UNSAVED_BODY");
    }
}
