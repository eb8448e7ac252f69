/*
 * Plays a pretend ad as a countdown with one button. A setup call chooses the mode and loads the
 * timer, OnFrame counts down, and either the end of the countdown or the button ends the flow. The
 * mode drives what is visible and goes back to NULL_ once the exit is complete, which also stops
 * the countdown.
 */
#include "services/development/BraskoKestrowDummyOverlay.h"

#include "engine/core/Strings.h"

namespace {

/// Added before truncating, so that a partly elapsed second still counts.
constexpr float ALMOST_A_SECOND = 0.999f;

} // namespace

ENGINE_DESCRIBE(BraskoKestrowDummyOverlay, type) {
    type.Field("_titleText", &BraskoKestrowDummyOverlay::_titleText)
        .Field("_bodyText", &BraskoKestrowDummyOverlay::_bodyText)
        .Field("_buttons", &BraskoKestrowDummyOverlay::_buttons)
        .Field("_buttonTexts", &BraskoKestrowDummyOverlay::_buttonTexts)
        .Method("OnButtonPressed", &BraskoKestrowDummyOverlay::OnButtonPressed);
}

void BraskoKestrowDummyOverlay::OnRegisterScreen() {
    ScreenBase::OnRegisterScreen();
    // Until this has run, _pInstance has no overlay to give.
    _instance = this;
}

void BraskoKestrowDummyOverlay::OnShowScreen() {
    ScreenBase::OnShowScreen();
    RefreshAppearance();
}

void BraskoKestrowDummyOverlay::OnScreenExitComplete() {
    ScreenBase::OnScreenExitComplete();
    SetCurrentMode(EMode::NULL_);
}

void BraskoKestrowDummyOverlay::OnFrame() {
    ScreenBase::OnFrame();
    if (_currentMode != EMode::NULL_ && UpdateCountdownTimer(Time::Delta())) {
        Finish(true);
    }
}

void BraskoKestrowDummyOverlay::SetupRewardAd(float adLength, Callback<bool> onResult) {
    SetCurrentMode(EMode::REWARD_AD);
    SetRewardAdCallback(std::move(onResult));
    // Rounds up to whole seconds through ALMOST_A_SECOND: 9.2 becomes 10.199 and shows 10, 9
    // becomes 9.999 and shows 9, and 0 shows 0.
    SetCountdownTimer(adLength);
}

void BraskoKestrowDummyOverlay::SetupInterstitalAd(float adLength) {
    SetCurrentMode(EMode::INTERSTITIAL_AD);
    SetCountdownTimer(adLength);
}

void BraskoKestrowDummyOverlay::SetCurrentMode(EMode mode) {
    if (mode != _currentMode) {
        _currentMode = mode;
        RefreshAppearance();
    }
}

void BraskoKestrowDummyOverlay::SetCountdownTimer(float seconds) {
    _timer = seconds;
    _bodyText->SetText(Strings::Grouped(Math::TruncateToInt(_timer + ALMOST_A_SECOND)));
}

bool BraskoKestrowDummyOverlay::UpdateCountdownTimer(float dt) {
    // Clamped so that a long frame cannot show a negative number: 0.25 left and a step of 0.5
    // gives 0, and the method returns true.
    SetCountdownTimer(std::max(_timer - dt, 0.0f));
    return _timer <= 0;
}

// The index is ignored because only the first button is ever active. A press in NULL_ mode does
// nothing.
void BraskoKestrowDummyOverlay::OnButtonPressed(int /*buttonIndex*/) {
    if (_currentMode == EMode::INTERSTITIAL_AD) {
        SkipInterstitialAd();
    } else if (_currentMode == EMode::REWARD_AD) {
        CloseRewardAd();
    }
}

void BraskoKestrowDummyOverlay::Finish(bool result) {
    // The result goes out before the flow is ended, so the receiver runs ahead of whatever follows
    // EndFlow.
    _onNextRewardAdResult.Take()(result);
    EndFlow();
}

void BraskoKestrowDummyOverlay::RefreshAppearance() {
    const bool isPlaying = _currentMode != EMode::NULL_;
    _titleText->SetText(EnumName(_currentMode));
    _bodyText->Owner().SetActive(isPlaying);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // Further buttons in the list stay hidden in both ad modes.
        _buttons[i]->Owner().SetActive(isPlaying && i == 0);
    }
    if (isPlaying) {
        _buttonTexts.at(0)->SetText(_currentMode == EMode::REWARD_AD ? "CLOSE" : "SKIP");
    }
}
