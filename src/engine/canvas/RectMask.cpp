/*
 * Narrows the canvas state's clip to its overlap with this element's padded rectangle, in pixels.
 */
#include "engine/canvas/RectMask.h"

#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(RectMask, type) {
    type.Field("padding", &RectMask::_padding);
}

void RectMask::Affect(CanvasState& state) const {
    const RectTransform& rect = GetRect();
    const Rect own = ScreenSpace::Project(state.ToScreen(rect), _padding.Shrink(rect.LocalRect()));
    const Vector2 min = glm::max(own.Min(), state.clip.Min());
    // Lifting the maximum to at least the minimum leaves an empty clip, not an inverted one.
    state.clip = Rect::FromMinMax(min, glm::max(min, glm::min(own.Max(), state.clip.Max())));
}

} // namespace engine
