#include "drive/autoplay/Autoplayer.h"

#include "engine/input/Input.h"
#include "run/combat/Weapon.h"
#include "run/heroine/Player.h"
#include "shell/state/GameStateController.h"

namespace drive {

bool Autoplayer::IsRunGoingOn() {
    return GameStateController::_pGameState() == GameStateController::eGameState::PLAYING;
}

void Autoplayer::Act() {
    const Ref<Player> player = Player::_pInstance();
    if (!_heldKeys.empty() || !player || !IsRunGoingOn()) {
        ReleaseKeys();
        return;
    }
    if (!player->_pIsJumpDown() && _planner.ShouldJump(*player)) {
        Press(eKey::SPACE);
    }
    const Ref<Weapon> weapon = player->_pRightHandWeapon();
    if (player->_pHasRightHandTarget() && !player->_pIsFirePressed() && weapon->_pIsReadyAfterTriggerRelease()) {
        Press(eKey::X);
    }
}

void Autoplayer::Press(eKey key) {
    Input::Push(InputEvent::KeyDown(key));
    _heldKeys.push_back(key);
}

void Autoplayer::ReleaseKeys() {
    for (const eKey key : std::exchange(_heldKeys, {})) {
        Input::Push(InputEvent::KeyUp(key));
    }
}

} // namespace drive
