/*
 * Runs a tutorial hint as a small state machine on unscaled time. One path is driven by the
 * caller: ShowFrame, ShowIcon, then Hide. The other, DoAutoCycle, waits, fades in, stays a while
 * and then calls Hide by itself. Both end in the fade-out, which resets to INACTIVE and switches
 * the object off. Enter is the one place that changes state, and it restarts the timer from which
 * the fades are computed.
 */
#include "inrun_ui/hud/HUDFTUEButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace {

constexpr float PULSE_MIDDLE = 0.75f;
constexpr float INVISIBLE_ALPHA = 0.01f;

} // namespace

ENGINE_DESCRIBE(HUDFTUEButton, type) {
    type.Field("_background", &HUDFTUEButton::_background)
        .Field("_panel", &HUDFTUEButton::_panel)
        .Field("_tappyFinger", &HUDFTUEButton::_tappyFinger)
        .Field("_tappyText", &HUDFTUEButton::_tappyText);
}

void HUDFTUEButton::Reset() {
    Enter(eState::INACTIVE);
}

void HUDFTUEButton::ShowFrame() {
    if (_state == eState::FADE_IN_FRAME) {
        return;
    }
    SetFrameAlpha(0);
    // The icon is disabled, not just transparent, because the fade-out sets the alpha of frame and
    // icon alike and would otherwise show it.
    SetIconEnabled(false);
    Enter(eState::FADE_IN_FRAME);
}

void HUDFTUEButton::ShowIcon(const std::string& message) {
    // Repeated calls are harmless to the fade, but a new message is ignored while the icon is up.
    if (_state == eState::FADE_IN_ICON || _state == eState::PULSE_ICON) {
        return;
    }
    _tappyText->SetText(message);
    SetFrameAlpha(1);
    SetIconEnabled(true);
    SetIconAlpha(0);
    Pulse();
    Enter(eState::FADE_IN_ICON);
}

void HUDFTUEButton::Hide() {
    if (_state != eState::INACTIVE && _state != eState::FADE_OUT) {
        Enter(eState::FADE_OUT);
    }
}

void HUDFTUEButton::DoAutoCycle(float delay) {
    if (_state == eState::AUTO_CYCLE_DELAY) {
        return;
    }
    SetIconEnabled(true);
    // The object must be active for OnFrame to count the delay, so it is hidden by its alpha
    // meanwhile.
    Fade(0);
    _autoCycleStartTime = delay;
    Enter(eState::AUTO_CYCLE_DELAY);
}

void HUDFTUEButton::OnFrame() {
    _stateTimer += Time::UnscaledDelta();
    Pulse();
    switch (_state) {
    case eState::FADE_IN_FRAME:
        SetFrameAlpha(Math::Clamp01(_stateTimer / FADE_FRAME_DURATION));
        break;
    case eState::FADE_IN_ICON:
        SetIconAlpha(Math::Clamp01(_stateTimer / FADE_ICON_DURATION));
        if (_stateTimer >= FADE_ICON_DURATION) {
            Enter(eState::PULSE_ICON);
        }
        break;
    case eState::FADE_OUT:
        Fade(1 - Math::Clamp01(_stateTimer / FADE_OUT_DURATION));
        if (_panel->Alpha() <= INVISIBLE_ALPHA) {
            Reset();
        }
        break;
    case eState::AUTO_CYCLE_DELAY:
        // The delay runs on game time, unlike the fades, so it stands still when game time does.
        _autoCycleStartTime -= Time::Delta();
        if (_autoCycleStartTime <= 0) {
            Enter(eState::AUTO_CYCLE_FADE_IN);
        }
        break;
    case eState::AUTO_CYCLE_FADE_IN:
        Fade(Math::Clamp01(_stateTimer / AUTO_CYCLE_FADE_IN));
        // The bare name is a duration; the state of the same name is written with eState.
        if (_stateTimer >= AUTO_CYCLE_FADE_IN) {
            Enter(eState::AUTO_CYCLE_VISIBLE);
        }
        break;
    case eState::AUTO_CYCLE_VISIBLE:
        if (_stateTimer >= AUTO_CYCLE_VISIBLE) {
            Hide();
        }
        break;
    case eState::INACTIVE:
    case eState::PULSE_ICON:
        break;
    }
}

void HUDFTUEButton::Enter(eState state) {
    _state = state;
    _stateTimer = 0;
    Owner().SetActive(state != eState::INACTIVE);
}

void HUDFTUEButton::Fade(float alpha) {
    SetFrameAlpha(alpha);
    SetIconAlpha(alpha);
}

void HUDFTUEButton::SetFrameAlpha(float alpha) {
    _panel->SetColor(Colors::WHITE.WithAlpha(alpha));
    if (_background) {
        _background->SetColor(_panel->GetColor());
    }
}

void HUDFTUEButton::SetIconAlpha(float alpha) {
    _tappyFinger->SetColor(Colors::WHITE.WithAlpha(alpha));
    _tappyText->SetAlpha(alpha);
}

void HUDFTUEButton::SetIconEnabled(bool isEnabled) {
    _tappyFinger->SetEnabled(isEnabled);
    _tappyText->SetEnabled(isEnabled);
}

void HUDFTUEButton::Pulse() {
    // The finger's scale swings around 0.75, by PULSE_AMOUNT either way.
    const float scale = PULSE_MIDDLE + PULSE_AMOUNT * std::sin(PULSE_SPEED * Time::UnscaledNow());
    _tappyFinger->GetTransform().SetLocalScale(Vector3(scale));
}
