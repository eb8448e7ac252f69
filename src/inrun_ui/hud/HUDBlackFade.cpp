/*
 * Drives the opacity of one black image, which is enabled only while it may be seen. The fade
 * calls set a direction and a signed speed, and OnFrame moves the opacity by it until it reaches
 * an end; the two instant calls set the opacity themselves.
 */
#include "inrun_ui/hud/HUDBlackFade.h"

#include "engine/canvas/Image.h"

namespace {

constexpr float INSTANT_SPEED = 1000;

} // namespace

ENGINE_DESCRIBE(HUDBlackFade, type) {
    type.Field("_black", &HUDBlackFade::_black);
}

void HUDBlackFade::OnCreate() {
    _instance = this;
}

void HUDBlackFade::FadeToBlack(float time) {
    _fadeDirection = eFadingDirection::IN;
    _black->SetEnabled(true);
    // The image may still carry the alpha of an earlier black, which would flash before the next
    // frame.
    UpdateColor();
    SetFadeSpeedFromTime(time);
}

void HUDBlackFade::FadeToTransparent(float time) {
    _fadeDirection = eFadingDirection::OUT;
    SetFadeSpeedFromTime(time);
    _fadeSpeed = -_fadeSpeed;
    UpdateColor();
}

void HUDBlackFade::SetOpaque() {
    _fadeDirection = eFadingDirection::IN;
    _black->SetEnabled(true);
    _alpha = 1;
    // An earlier fade-out must not go on lifting the black.
    _fadeSpeed = 0;
    UpdateColor();
}

void HUDBlackFade::SetTransparent() {
    _black->SetEnabled(false);
    _fadeDirection = eFadingDirection::OUT;
    _alpha = 0;
}

void HUDBlackFade::OnFrame() {
    if (!_black->IsEnabled()) {
        return;
    }
    _alpha = Math::Clamp01(_alpha + Time::Delta() * _fadeSpeed);
    UpdateColor();
    // The direction matters: a fade to black also starts at 0, and without game time it would be
    // switched off there.
    if (_fadeDirection == eFadingDirection::OUT && _alpha == 0) {
        _black->SetEnabled(false);
    }
}

void HUDBlackFade::SetFadeSpeedFromTime(float time) {
    // The speed is for the whole range, so a fade of 2 seconds that starts half way takes 1.
    _fadeSpeed = time > 0 ? 1 / time : INSTANT_SPEED;
}

void HUDBlackFade::UpdateColor() {
    _black->SetAlpha(_alpha);
}
