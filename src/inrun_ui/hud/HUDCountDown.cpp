/*
 * Runs a progress value from 0 to 1 and derives everything on show from it: the place and opacity
 * of each number, and the fade of the panel with the last one. Activate rewinds it, OnFrame
 * advances it on unscaled time, and at the end the game state is set to PLAYING and the object
 * switches itself off.
 */
#include "inrun_ui/hud/HUDCountDown.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "shell/state/GameStateController.h"

namespace {

/// How far the last number has come when the panel starts to fade with it.
constexpr float PANEL_FADE_START = 0.5f;

} // namespace

ENGINE_DESCRIBE(HUDCountDown, type) {
    type.Field("_countDownTime", &HUDCountDown::_countDownTime)
        .Field("_numberTime", &HUDCountDown::_numberTime)
        .Field("_background", &HUDCountDown::_background)
        .Field("_readyText", &HUDCountDown::_readyText)
        .Field("_readyTextNode", &HUDCountDown::_readyTextNode)
        .Field("_numbers", &HUDCountDown::_numbers)
        .Field("_moveCurve", &HUDCountDown::_moveCurve)
        .Field("_alphaCurve", &HUDCountDown::_alphaCurve);
}

void HUDCountDown::Initialise() {
    // Activate does nothing on an active object, so it has to start switched off.
    Deactivate();
    _readyText->SetText(_readyTextNode);
}

void HUDCountDown::Activate() {
    if (Owner().IsActiveSelf()) {
        return;
    }
    Owner().SetActive(true);
    _countDownProgress = 0;
    SetPanelAlpha(1);
    for (const Ref<Image>& number : _numbers) {
        number->SetColor(Colors::WHITE.WithAlpha(0));
    }
}

void HUDCountDown::Deactivate() {
    Owner().SetActive(false);
}

void HUDCountDown::OnFrame() {
    _countDownProgress += Time::UnscaledDelta() / _countDownTime;
    for (std::size_t i = 0; i < _numbers.size(); ++i) {
        ShowNumber(i);
    }
    if (_countDownProgress >= 1) {
        GameStateController::SetGameState(GameStateController::eGameState::PLAYING);
        Deactivate();
    }
}

void HUDCountDown::ShowNumber(std::size_t index) {
    const std::size_t last = _numbers.size() - 1;
    // The starts are spread so that the last number ends exactly at 1. With three numbers and a
    // share of 0.4 they start at 0, 0.3 and 0.6, so neighbours overlap by 0.1. A single number
    // would divide by zero.
    const float start = (1 - _numberTime) * static_cast<float>(index) / static_cast<float>(last);
    const float time = Math::Clamp01((_countDownProgress - start) / _numberTime);
    const Vector2 anchor{Math::Clamp01(_moveCurve.Evaluate(time)), 0.5f};
    const float alpha = Math::Clamp01(_alphaCurve.Evaluate(time));

    _numbers[index]->GetRect().SetAnchors(anchor, anchor);
    _numbers[index]->SetColor(Colors::WHITE.WithAlpha(alpha));
    if (index == last && time > PANEL_FADE_START) {
        // The panel takes over the number's own alpha, so the curve should still be near 1 half
        // way, or the panel jumps.
        SetPanelAlpha(alpha);
    }
}

void HUDCountDown::SetPanelAlpha(float alpha) {
    _background->SetColor(Colors::WHITE.WithAlpha(alpha));
    _readyText->SetAlpha(alpha);
}
