/*
 * Sets an image's width between two limits in proportion to an amount.
 */
#include "inrun_ui/hud/legacy/FillBar_OLD.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

ENGINE_DESCRIBE(FillBar_OLD, type) {
    type.Field("_fillImage", &FillBar_OLD::_fillImage)
        .Field("_minWidth", &FillBar_OLD::_minWidth)
        .Field("_maxWidth", &FillBar_OLD::_maxWidth);
}

// With widths of 20 and 120, 0.5 gives 70.
void FillBar_OLD::SetFill(float amount) {
    _fillImage->GetRect().SetWidth(_minWidth + std::min(_maxWidth, (_maxWidth - _minWidth) * amount));
}
