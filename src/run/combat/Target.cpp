/*
 * Tracks where a target stands in the view and whether it lies ahead of the player.
 * UpdateScreenPosition has to be called for the screen test to follow the target, since BeginLife
 * sets the position to zero, which counts as off the screen.
 */
#include "run/combat/Target.h"

#include "foundation/GlobalDefines.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "shell/sound/SoundFacade.h"

ENGINE_DESCRIBE(Target, type) {}

std::optional<float> Target::SqrDistanceAheadOfPlayer(Vector3 position) {
    constexpr float WELL_BEHIND = -0.3f;
    const Vector3 offset = position - Player::_pInstance()->_pPosition3D();
    // The x of the unit offset is the cosine of its angle to the running direction. An offset of
    // (-1, 4) gives about -0.24 and still passes, with 17.
    return Math::Normalised(offset).x < WELL_BEHIND ? std::nullopt : std::optional(Math::SqrLength(offset));
}

bool Target::_pIsFullyOnScreen() const {
    const float x = _normalisedScreenPosition.x;
    return x > ON_SCREEN_TARGETABLE_THRESHHOLD && x < 1 - ON_SCREEN_TARGETABLE_THRESHHOLD;
}

void Target::OnAcquireLOS() {
    // The exchange sets the flag and gives its old value, so later sightings in the same life are
    // silent.
    if (!std::exchange(_hasPlayedAlertSound, true)) {
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_PROXIMITY_WARNING);
    }
}

void Target::BeginLife() {
    _hasPlayedAlertSound = false;
    // Where it last stood in an earlier life must not make it a target before its first frame.
    _normalisedScreenPosition = Vector2(0);
}

void Target::UpdateScreenPosition(float heightAboveObject) {
    const Vector3 point = GetTransform().Position() + Axis::UP * heightAboveObject;
    _normalisedScreenPosition = CameraController::_pInstance()->GetScreenPoint(point);
}
