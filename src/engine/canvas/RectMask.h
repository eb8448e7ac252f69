#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

/// Cuts off what lies outside its rectangle, for drawing and for presses. It stays upright when its object is turned.
class RectMask : public CanvasElement {
    ENGINE_TYPE(RectMask, CanvasElement)

public:
    void Affect(CanvasState& state) const override;

private:
    Edges _padding;
};

} // namespace engine
