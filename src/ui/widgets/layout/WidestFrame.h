#pragma once

#include "engine/Engine.h"

/// Narrows its stretched rectangle to a centred frame of at most a given aspect, on screens wider than that. A layout
/// made for that aspect then keeps its places on wider screens, which show more of what lies behind it at the sides.
class WidestFrame : public Component {
    ENGINE_TYPE(WidestFrame, Component)

public:
    /// Width over height.
    float _widestAspect = 16.0f / 9;

private:
    void OnFrame() override;
};
