/*
 * Plays by looking at the heroine before each frame and pushing the key events for it. `Play`
 * passes `Act` to the driver inside its stop condition, which is tested before every frame. A
 * press is held for one frame: the next call of `Act` only releases the keys and decides nothing.
 */
#include "drive/autoplay/Autoplayer.h"

#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/combat/Weapon.h"
#include "run/heroine/Player.h"
#include "shell/state/GameStateController.h"

namespace drive {
namespace {

constexpr double REACTION_SECONDS = 0.25;
/// Below this time scale the tutorial is waiting for a press.
constexpr float STANDSTILL = 0.1f;

bool IsMissionAboutJumping() {
    using enum MetaMission::eType;
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    return mission && (mission->_pType() == JUMP_X_TIMES || mission->_pType() == DOUBLE_JUMP_X_TIMES);
}

} // namespace

bool Autoplayer::IsRunGoingOn() {
    // The state is set before the scene has loaded.
    return GameStateController::IsPlaying() && Player::_pInstance();
}

void Autoplayer::Play(Driver& driver, double limit) {
    const auto hasStopped = [this] {
        Act();
        return !IsRunGoingOn();
    };
    driver.RunUntil(hasStopped, limit);
    // The limit can run out while a key is down.
    ReleaseKeys();
}

void Autoplayer::Act() {
    const Ref<Player> player = Player::_pInstance();
    if (!_heldKeys.empty() || !IsRunGoingOn()) {
        ReleaseKeys();
        return;
    }
    // Starts again from 0 when the target is lost. She fires after about 15 frames of aiming, not
    // counting calls that only release keys.
    _aimSeconds = player->_pHasRightHandTarget() ? _aimSeconds + Driver::FRAME : 0;
    const bool isPrompted = Time::Scale() < STANDSTILL;
    // Jumps only when she is not rising, so a second jump comes after the peak of the first.
    const bool jumpsForMission = IsMissionAboutJumping() && player->_pVelocity2D().y <= 0 && _planner.MayJump(*player);
    // `ShouldJump` stands last because it simulates many paths; it is skipped when a jump is
    // already decided.
    if (!player->_pIsJumpDown() && (isPrompted || jumpsForMission || _planner.ShouldJump(*player))) {
        Press(eKey::SPACE);
    }
    const Ref<Weapon> weapon = player->_pRightHandWeapon();
    if (isPrompted ||
        (_aimSeconds > REACTION_SECONDS && !player->_pIsFirePressed() && weapon->_pIsReadyAfterTriggerRelease())) {
        Press(eKey::X);
    }
}

void Autoplayer::Press(eKey key) {
    Input::Push(InputEvent::KeyDown(key));
    _heldKeys.push_back(key);
}

void Autoplayer::ReleaseKeys() {
    // The list is emptied by the exchange, so a second call releases nothing.
    for (const eKey key : std::exchange(_heldKeys, {})) {
        Input::Push(InputEvent::KeyUp(key));
    }
}

} // namespace drive
