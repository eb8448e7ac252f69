#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
} // namespace engine

/// Presses buttons from code.
namespace SimulateButtonPress {

/// Calls the click handlers at once.
void SimulateButtonPressSuccess(Button& button);
/// Touches the button's centre over the next two frames. Whatever covers it takes the touch, as it would a finger's.
void SimulateButtonPressAttempt(const Button& button);

} // namespace SimulateButtonPress
