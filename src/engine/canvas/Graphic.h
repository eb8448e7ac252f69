#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/math/Color.h"

namespace engine {

class Painter;

/// Something that a canvas draws in its object's rectangle. Even when transparent it catches presses, unless told not
/// to; a disabled one is neither drawn nor hit, but its children are.
class Graphic : public CanvasElement {
    ENGINE_TYPE(Graphic, CanvasElement)

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// The alpha of the colour.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A second factor of opacity, which the colour does not touch.
    float RendererAlpha() const { return _rendererAlpha; }
    void SetRendererAlpha(float alpha) { _rendererAlpha = alpha; }
    bool IsAdditive() const { return _isAdditive; }

    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }
    /// The part of the object's own space that takes presses.
    Rect HitArea() const;

    /// Draws in the object's own space. The painter applies every opacity, but not the colour's red, green and blue.
    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Graphic(bool catchesPointer) : _catchesPointer(catchesPointer) {}

    Color OpaqueColor() const { return _color.WithAlpha(1); }

private:
    Color _color = Colors::WHITE;
    float _rendererAlpha = 1;
    bool _isAdditive = false;
    bool _catchesPointer;
    float _hitMargin = 0;
};

} // namespace engine
