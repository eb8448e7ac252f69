#pragma once

#include "engine/Engine.h"

/// What the heroine's effects have in common.
namespace EffectHelpers {

/// Whether an effect with that many seconds left is lit in this frame: it blinks as it runs out.
bool IsLit(float secondsLeft);
/// Noise about zero, from -0.5 to 0.5, along the row `seed`.
float Wander(float speed, float seed);

} // namespace EffectHelpers
