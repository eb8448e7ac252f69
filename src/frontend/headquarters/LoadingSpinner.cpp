/*
 * At 2 seconds per turn, a frame of 0.1 seconds turns the spinner by -18 degrees.
 */
#include "frontend/headquarters/LoadingSpinner.h"

void TurnLoadingSpinner(SceneObject* spinner, float secondsPerTurn) {
    constexpr float FULL_TURN = 360;
    if (spinner != nullptr && secondsPerTurn > 0) {
        spinner->GetTransform().Rotate({0, -FULL_TURN / secondsPerTurn * Time::Delta(), 0});
    }
}
