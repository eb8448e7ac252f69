/*
 * Describes the fields that graphics share, and works out where they take presses.
 */
#include "engine/canvas/Graphic.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Graphic, type) {
    type.Field("color", &Graphic::_color)
        .Shorthand("alpha", &Graphic::SetAlpha)
        .Field("rendererAlpha", &Graphic::_rendererAlpha)
        .Field("additive", &Graphic::_isAdditive)
        .Field("catchesPointer", &Graphic::_catchesPointer)
        .Field("hitMargin", &Graphic::_hitMargin);
}

// The margin counts on every side: a rectangle of 100 by 40 with a margin of 10 takes presses over
// 120 by 60.
Rect Graphic::HitArea() const {
    const Rect& rect = GetRect().LocalRect();
    return Rect::FromMinMax(rect.Min() - _hitMargin, rect.Max() + _hitMargin);
}

} // namespace engine
