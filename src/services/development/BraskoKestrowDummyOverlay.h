#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "ui/screens/ScreenBase.h"

/// The pop-up that stands for a playing ad in the development back-end: a countdown, and a button to leave early.
class BraskoKestrowDummyOverlay : public ScreenBase {
    ENGINE_TYPE(BraskoKestrowDummyOverlay, ScreenBase)

public:
    enum class EMode { NULL_, REWARD_AD, INTERSTITIAL_AD };

    static Ref<BraskoKestrowDummyOverlay> _pInstance() { return _instance; }

    /// `onResult` learns whether the countdown ran out.
    void SetupRewardAd(float adLength, Callback<bool> onResult);
    void SetupInterstitalAd(float adLength);
    void SetCurrentMode(EMode mode);
    void SetRewardAdCallback(Callback<bool> onResult) { _onNextRewardAdResult = std::move(onResult); }
    void SetCountdownTimer(float seconds);
    /// True once it has reached 0.
    bool UpdateCountdownTimer(float dt);

    void OnButtonPressed(int buttonIndex);
    void CloseRewardAd() { Finish(false); }
    void SkipInterstitialAd() { EndFlow(); }

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnFrame() override;
    void RefreshAppearance();
    void Finish(bool result);

    static inline Ref<BraskoKestrowDummyOverlay> _instance;

    Ref<Label> _titleText;
    Ref<Label> _bodyText;
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<Label>> _buttonTexts;

    EMode _currentMode = EMode::NULL_;
    float _timer = 0;
    Callback<bool> _onNextRewardAdResult;
};
