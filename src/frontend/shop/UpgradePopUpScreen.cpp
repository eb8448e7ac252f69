/*
 * Closes an upgrade pop-up and picks the next game state, turning a tutorial purchase towards the
 * trophy road if a reward waits there.
 */
#include "frontend/shop/UpgradePopUpScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"

ENGINE_DESCRIBE(UpgradePopUpScreen, type) {
    type.Field("_animation", &UpgradePopUpScreen::_animation);
}

void UpgradePopUpScreen::ContinueTo(GameStateController::eGameState state) {
    EndFlow();
    const Ref<Screen_TrophyRoad> road = Screen_TrophyRoad::_pInstance();
    if (_isFTUEUpgrade && road && road->HasItemToUnlock()) {
        // Cleared just when the detour is taken; otherwise it stays set for a later call.
        _isFTUEUpgrade = false;
        state = GameStateController::eGameState::TROPHY_ROAD;
    }
    GameStateController::SetGameState(state);
}
