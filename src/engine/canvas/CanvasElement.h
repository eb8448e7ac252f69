#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

struct CanvasState;

/// The base of the components that take part in a canvas. Its object must have a `RectTransform`.
class CanvasElement : public Component {
    ENGINE_TYPE(CanvasElement, Component)

public:
    RectTransform& GetRect() const { return RectTransform::Of(*this); }

    /// Changes how this object and those below it are drawn and hit.
    virtual void Affect(CanvasState& /*state*/) const {}
};

} // namespace engine
