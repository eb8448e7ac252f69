/*
 * Ties places in the level to the tutorial controller. One marker sets a stage when something
 * enters its collider. The other follows the heroine's x through its zone each frame, changing the
 * speed limit as she goes, until she makes the move it asks for; then it lifts the limit and sets
 * its end stage. Both rest once the tutorial is complete.
 */
#include "inrun_ui/tutorials/ActionPhaseFTUEMarkers.h"

#include "engine/physics/Collider.h"
#include "run/heroine/Player.h"

ENGINE_DESCRIBE(ActionPhaseFTUETrigger, type) {
    type.Field("_stage", &ActionPhaseFTUETrigger::_stage);
}

ENGINE_DESCRIBE(ActionPhaseFTUETimeScaler, type) {
    type.Field("_endCondition", &ActionPhaseFTUETimeScaler::_endCondition)
        .Field("_endStage", &ActionPhaseFTUETimeScaler::_endStage)
        .Field("_timeScaleRange", &ActionPhaseFTUETimeScaler::_timeScaleRange);
}

void ActionPhaseFTUETrigger::OnTriggerEnter(Collider&) {
    if (ActionPhaseFTUEController::_pIsGameFTUEActive()) {
        ActionPhaseFTUEController::_pInstance()->SetState(_stage);
    }
}

void ActionPhaseFTUETimeScaler::OnCreate() {
    _collider = GetComponent<Collider>();
}

void ActionPhaseFTUETimeScaler::OnFrame() {
    const Ref<Player> player = Player::_pInstance();
    if (ActionPhaseFTUEController::_pIsGameFTUEComplete() || !player || !player->_pIsAlive()) {
        return;
    }
    const Bounds zone = _collider->WorldBounds();
    // Her share of the way through the zone: at x 12 in a zone from 10 to 15 it is 0.4.
    const float progress = (player->_pPosition3D().x - zone.Min().x) / zone.Size().x;
    // Left of the zone everything is forgotten, so after a restart further back the zone works
    // again.
    if (progress <= 0) {
        _isZoneComplete = false;
        _wasEntered = false;
        return;
    }
    // A player who hesitates creeps onto the right edge, where the game stands still: the action must count there too.
    const bool isHeldAtEdge = _wasEntered && _endCondition != eEndCondition::NONE;
    // A zone without a condition ends at its right edge. One with a condition goes on past it, but
    // only if she was seen inside before.
    if (_isZoneComplete || (progress >= 1 && !isHeldAtEdge)) {
        return;
    }
    _wasEntered = true;
    if (IsActionPerformed()) {
        ZoneComplete();
    } else {
        // With a range of 1 to 0, a progress of 0.4 asks for a speed of 0.6.
        ActionPhaseFTUEController::_pInstance()->SetTimeScale(
            Math::Lerp(_timeScaleRange.x, _timeScaleRange.y, progress));
    }
}

// With NONE this is false throughout, so such a zone changes the speed but never sets its end
// stage.
bool ActionPhaseFTUETimeScaler::IsActionPerformed() const {
    const Player& player = *Player::_pInstance();
    return (_endCondition == eEndCondition::JUMP && player._pIsJumpDown()) ||
           (_endCondition == eEndCondition::SHOOT && player._pIsFirePressed());
}

void ActionPhaseFTUETimeScaler::ZoneComplete() {
    // Keeps the following frames from slowing the game again while she is still inside.
    _isZoneComplete = true;
    ActionPhaseFTUEController::_pInstance()->SetTimeScale(1);
    ActionPhaseFTUEController::_pInstance()->SetState(_endStage);
}
