/*
 * Carries one announcement across the screen by curves for its position, alpha and scale.
 * Initialise must come first, as it finds the rectangle that Advance moves. After Activate, each
 * Advance adds to the progress until the text switches itself off.
 */
#include "inrun_ui/hud/HUDSlidingText.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/math/Curve.h"
#include "ui/text/Localise.h"

namespace {

constexpr float PULSE_AMOUNT = 0.1f;
constexpr float PULSE_SPEED = 14;

} // namespace

ENGINE_DESCRIBE(HUDSlidingText, type) {
    type.Field("_text", &HUDSlidingText::_text)
        .Field("_background", &HUDSlidingText::_background)
        .Field("_localisationNode", &HUDSlidingText::_localisationNode)
        .Field("_pulse", &HUDSlidingText::_pulse);
}

void HUDSlidingText::Initialise() {
    _rectTrans = &RectTransform::Of(*this);
    _text->SetText(Localise(_localisationNode));
    Deactivate();
}

void HUDSlidingText::Activate() {
    if (_pActive()) {
        return;
    }
    Owner().SetActive(true);
    _progress = 0;
    // Invisible until the first Advance, because it still stands where its last showing ended.
    SetAlpha(0);
}

void HUDSlidingText::Advance(const Curve& move, const Curve& alpha, const Curve& scale) {
    // Half a second adds 0.25, as a text lasts 2 seconds.
    _progress += Time::UnscaledDelta() / TEXT_TIME;
    if (_progress >= 1) {
        Deactivate();
        return;
    }
    const Vector2 anchor{Math::Clamp01(move.Evaluate(_progress)), 0.5f};
    _rectTrans->SetAnchors(anchor, anchor);
    SetAlpha(Math::Clamp01(alpha.Evaluate(_progress)));

    const float pulse = _pulse ? 1 + PULSE_AMOUNT * std::sin(PULSE_SPEED * Time::UnscaledNow()) : 1;
    // The pulse is applied after the clamp, so a full-size text swings between 0.9 and 1.1.
    _rectTrans->SetLocalScale(Vector3(Math::Clamp01(scale.Evaluate(_progress)) * pulse));
}

void HUDSlidingText::SetAlpha(float alpha) {
    _background->SetColor(Colors::WHITE.WithAlpha(alpha));
    _text->SetAlpha(alpha);
}
