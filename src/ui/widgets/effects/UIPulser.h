#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class Graphic;
} // namespace engine

/// Loops its object's opacity and scale along curves, and spins it. A speed of 0 leaves that property alone.
class UIPulser : public Component {
    ENGINE_TYPE(UIPulser, Component)

private:
    void OnCreate() override;
    void OnFrame() override;

    // The curves run from 0 to 1, and their speeds are cycles a second.
    Curve _alphaCurve;
    float _alphaSpeed = 0;
    Curve _scaleCurve;
    float _scaleSpeed = 0;
    /// Degrees a second, anticlockwise.
    float _rotateSpeed = 0;

    Vector3 _baseScale{1};
    Ref<Graphic> _canvasRenderer;
    float _rotation = 0;
};
