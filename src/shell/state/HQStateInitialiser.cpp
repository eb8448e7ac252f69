/*
 * Picks the first menu state in the scene's first frame.
 */
#include "shell/state/HQStateInitialiser.h"

#include "frontend/headquarters/Screen_MainFTUE.h"
#include "shell/state/GameStateController.h"

ENGINE_DESCRIBE(HQStateInitialiser, type) {}

void HQStateInitialiser::OnFirstFrame() {
    using enum GameStateController::eGameState;
    // A state such as `SHOP` may have brought the scene in, and it must not be replaced by `HQ`.
    if (GameStateController::_pGameState() == LOADING) {
        const Ref<Screen_MainFTUE> welcome = Screen_MainFTUE::_pInstance();
        GameStateController::SetGameState(welcome && !welcome->_pIsFTUEComplete() ? HQ_FTUE : HQ);
    }
}
