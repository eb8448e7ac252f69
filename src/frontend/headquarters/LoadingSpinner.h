#pragma once

#include "engine/Engine.h"

/// Turns a loading screen's spinner about its upright axis, by one frame's share of a turn.
void TurnLoadingSpinner(SceneObject* spinner, float secondsPerTurn);
