/*
 * Snaps the marker's z to its lane by converting it to a lane and back.
 */
#include "run/heroine/markers/RevivePoint.h"

#include "run/world/level/LevelController.h"

ENGINE_DESCRIBE(RevivePoint, type) {}

Vector3 RevivePoint::_pPosition() const {
    Vector3 position = GetTransform().Position();
    position.z = LevelController::LaneToZPosition(LevelController::ZPositionToLane(position.z));
    return position;
}
