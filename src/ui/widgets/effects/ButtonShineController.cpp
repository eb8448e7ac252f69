/*
 * Works the position out from the clock alone, with nothing carried over from the last frame.
 */
#include "ui/widgets/effects/ButtonShineController.h"

#include "engine/canvas/RectTransform.h"

ENGINE_DESCRIBE(ButtonShineController, type) {
    type.Field("_shineMinPos", &ButtonShineController::_shineMinPos)
        .Field("_shineMaxPos", &ButtonShineController::_shineMaxPos)
        .Field("_shineSpeed", &ButtonShineController::_shineSpeed)
        .Field("_shineStartPos", &ButtonShineController::_shineStartPos)
        .Method("Reset", &ButtonShineController::Reset);
}

void ButtonShineController::OnFrame() {
    // With the default settings a sweep takes 2000 / 800 = 2.5 s. At 3 s, 2400 wraps to 400, which
    // puts the rectangle at -600.
    _shinePos = Math::Repeat(_shineSpeed * Time::Now(), _shineMaxPos - _shineMinPos);
    RectTransform::Of(*this).SetAnchoredX(_shinePos + _shineMinPos);
}
