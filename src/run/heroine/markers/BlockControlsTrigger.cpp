/*
 * Holds the heroine's controls blocked while a collider is inside the volume, whichever collider
 * that is.
 */
#include "run/heroine/markers/BlockControlsTrigger.h"

#include "run/heroine/Player.h"

ENGINE_DESCRIBE(BlockControlsTrigger, type) {}

void BlockControlsTrigger::OnTriggerEnter(Collider& /*other*/) {
    Player::_pInstance()->_pIsControlBlocked(true);
}

void BlockControlsTrigger::OnTriggerStay(Collider& /*other*/) {
    // Setting it again restores the block if something else clears it meanwhile.
    Player::_pInstance()->_pIsControlBlocked(true);
}

void BlockControlsTrigger::OnTriggerExit(Collider& /*other*/) {
    Player::_pInstance()->_pIsControlBlocked(false);
}
