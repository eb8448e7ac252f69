/*
 * Presses a button from code in two ways: by calling its handlers directly, or by feeding a touch
 * through `OverridableInput`, where it meets the same input path as a real one. The pretended
 * touch is paced by the reads of it rather than by a clock: one read answers with its beginning,
 * the next with its end.
 */
#include "ui/widgets/input/SimulateButtonPress.h"

#include "engine/canvas/Button.h"
#include "foundation/scene/RectExtensions.h"
#include "ui/widgets/input/OverridableInput.h"

namespace SimulateButtonPress {
namespace {

constexpr int SIMULATED_FINGER = 1;

} // namespace

void SimulateButtonPressSuccess(Button& button) {
    button.CallHandlers();
}

void SimulateButtonPressAttempt(const Button& button) {
    const Ref input = BraskoEngine::OverridableInput::_pInstance();
    if (!input) {
        Log::Error("[SimulateButtonPress] Cannot simulate button press without OverridableInput");
        return;
    }
    // Measured once, at the call. A button that moves between the two reads does not take the
    // touch along.
    const Vector2 centre = Extensions::GetScreenSpaceRect(button.GetRect()).Centre();
    const auto release = [input, centre](int) {
        input->_pGetTouchCountOverride = nullptr;
        input->_pGetTouchOverride = nullptr;
        return Touch{SIMULATED_FINGER, eTouchPhase::ENDED, centre, {}};
    };
    input->_pGetTouchCountOverride = [] { return 1; };
    input->_pGetTouchOverride = [input, centre, release](int) {
        input->_pGetTouchOverride = release;
        return Touch{SIMULATED_FINGER, eTouchPhase::BEGAN, centre, {}};
    };
}

} // namespace SimulateButtonPress
