/*
 * Drives alpha and scale from the global clock, so pulsers with equal speeds and curves keep in
 * step. Rotation instead adds up from 0 in each object.
 */
#include "ui/widgets/effects/UIPulser.h"

#include "engine/canvas/Graphic.h"

namespace {

/// Negative for a negative speed.
float PlaceInCycle(float speed) {
    // Keeps the fraction of the cycles run: 2.75 s at a speed of 0.5 is 1.375 cycles, which gives
    // 0.375.
    return std::fmod(Time::Now() * speed, 1.0f);
}

} // namespace

ENGINE_DESCRIBE(UIPulser, type) {
    type.Field("_alphaCurve", &UIPulser::_alphaCurve)
        .Field("_alphaSpeed", &UIPulser::_alphaSpeed)
        .Field("_scaleCurve", &UIPulser::_scaleCurve)
        .Field("_scaleSpeed", &UIPulser::_scaleSpeed)
        .Field("_rotateSpeed", &UIPulser::_rotateSpeed);
}

void UIPulser::OnCreate() {
    _baseScale = GetTransform().LocalScale();
    _canvasRenderer = GetComponent<Graphic>();
}

void UIPulser::OnFrame() {
    if (_alphaSpeed != 0) {
        // Needs a Graphic on the same object as soon as the alpha speed is not 0.
        _canvasRenderer->SetRendererAlpha(_alphaCurve.Evaluate(PlaceInCycle(_alphaSpeed)));
    }
    if (_scaleSpeed != 0) {
        GetTransform().SetLocalScale(_baseScale * _scaleCurve.Evaluate(PlaceInCycle(_scaleSpeed)));
    }
    if (_rotateSpeed != 0) {
        _rotation += Time::Delta() * _rotateSpeed;
        // Replaces the whole rotation, so a tilt from the layout is lost.
        GetTransform().SetLocalEulerAngles({0, 0, _rotation});
    }
}
