/*
 * Swaps the sprites of a tutorial tick between two looks and fades its background and mark
 * together.
 */
#include "inrun_ui/hud/HUDFTUETick.h"

#include "engine/canvas/Image.h"

ENGINE_DESCRIBE(HUDFTUETick, type) {
    type.Field("_background", &HUDFTUETick::_background)
        .Field("_tick", &HUDFTUETick::_tick)
        .Field("_tickBackgroundIncomplete", &HUDFTUETick::_tickBackgroundIncomplete)
        .Field("_tickBackgroundComplete", &HUDFTUETick::_tickBackgroundComplete)
        .Field("_tickIncomplete", &HUDFTUETick::_tickIncomplete)
        .Field("_tickComplete", &HUDFTUETick::_tickComplete);
}

void HUDFTUETick::SetComplete(bool isComplete) {
    _background->SetSprite(isComplete ? _tickBackgroundComplete : _tickBackgroundIncomplete);
    _tick->SetSprite(isComplete ? _tickComplete : _tickIncomplete);
}

// Sets the whole colour and not just its alpha, so any other tint on the two images is replaced by
// white. The sprites stay as SetComplete left them.
void HUDFTUETick::SetAlpha(float alpha) {
    _background->SetColor(Colors::WHITE.WithAlpha(alpha));
    _tick->SetColor(Colors::WHITE.WithAlpha(alpha));
}
