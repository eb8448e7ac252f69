/*
 * Passes control events on to the current heroine, and drops them while there is none. Jump reacts
 * to the press alone, while fire passes on both press and release, so the heroine can tell how
 * long it is held.
 */
#include "inrun_ui/hud/HUDControlButtons.h"

#include "run/heroine/Player.h"

ENGINE_DESCRIBE(HUDControlButtons, type) {
    type.Method("OnJumpDown", &HUDControlButtons::OnJumpDown)
        .Method("OnFireDown", &HUDControlButtons::OnFireDown)
        .Method("OnFireUp", &HUDControlButtons::OnFireUp);
}

void HUDControlButtons::OnCreate() {
    _instance = this;
}

void HUDControlButtons::OnJumpDown() {
    if (const Ref<Player> heroine = Player::_pInstance()) {
        heroine->OnJumpDown();
    }
}

void HUDControlButtons::OnFireDown() {
    if (const Ref<Player> heroine = Player::_pInstance()) {
        heroine->OnFireDown();
    }
}

void HUDControlButtons::OnFireUp() {
    if (const Ref<Player> heroine = Player::_pInstance()) {
        heroine->OnFireUp();
    }
}
