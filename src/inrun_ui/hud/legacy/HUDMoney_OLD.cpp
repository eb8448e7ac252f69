/*
 * Drives two timed effects on a money counter: a swell of the text when an amount is written, and
 * a growing image. The calls that start them mostly just arm a countdown, and OnFrame runs each
 * countdown down and works out scale and colour from what is left of it.
 */
#include "inrun_ui/hud/legacy/HUDMoney_OLD.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

ENGINE_DESCRIBE(HUDMoney_OLD, type) {
    type.Field("_moneyContainer", &HUDMoney_OLD::_moneyContainer)
        .Field("_moneyMakerImage", &HUDMoney_OLD::_moneyMakerImage)
        .Field("_moneyText", &HUDMoney_OLD::_moneyText);
}

void HUDMoney_OLD::OnCreate() {
    _instance = this;
    Reset();
}

void HUDMoney_OLD::Reset() {
    _moneyMakerImage->SetEnabled(false);
    _moneyMakerImage->GetTransform().SetLocalScale(Vector3(1));
    _moneyText->GetTransform().SetLocalScale(Vector3(1));
    _pulseTime = 0;
}

void HUDMoney_OLD::SetMoney(int value, bool /*doPulseEffect*/) {
    _moneyText->SetText(std::to_string(value));
    DoPulseEffect();
}

void HUDMoney_OLD::DoMoneyMakerEffect() {
    _moneyMakerEffectTime = MONEY_MAKER_EFFECT_TIME;
    _moneyMakerImage->SetEnabled(true);
    _moneyMakerImage->GetTransform().SetLocalScale(Vector3(1));
    _moneyMakerImage->SetColor(Colors::WHITE);
}

void HUDMoney_OLD::OnFrame() {
    if (_pulseTime > 0) {
        // Stopped at zero so that the last step lands on a scale of exactly 1. The text jumps to
        // 1.3 and shrinks back: with 0.25 of the 0.5 seconds left the scale is 1.15.
        _pulseTime = std::max(0.0f, _pulseTime - Time::Delta());
        _moneyText->GetTransform().SetLocalScale(Vector3(Math::Lerp(1, PULSE_SCALE, _pulseTime / PULSE_TIME)));
    }
    if (_moneyMakerEffectTime > 0) {
        _moneyMakerEffectTime -= Time::Delta();
        const float progress = Math::Clamp01(1 - _moneyMakerEffectTime / MONEY_MAKER_EFFECT_TIME);
        // Goes off in the same frame in which the time runs out.
        _moneyMakerImage->SetEnabled(_moneyMakerEffectTime > 0);
        _moneyMakerImage->GetTransform().SetLocalScale(Vector3(Math::Lerp(1, MONEY_MAKER_EFFECT_MAX_SCALE, progress)));
        _moneyMakerImage->SetColor(Colors::WHITE.WithAlpha(progress));
    }
}
