#pragma once

#include "engine/math/Curve.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

class ButtonPulser;
class HUDProgressBar;

/// Offers a fallen heroine another go, for gems or a video, until its countdown of real time runs out.
class Screen_Revive : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_Revive, ScreenSafeScreenBase)

public:
    enum class eState { WAIT_FOR_PROGRESS_BAR, COUNTDOWN, FADE_OUT, FINISH };

    static constexpr float COUNTDOWN_TIME = 6;
    static constexpr float TEXT_PULSE_TIME = 1;
    static constexpr float FADE_OUT_TIME = 0.5f;

    static Ref<Screen_Revive> _pInstance() { return _instance; }

    void OnNewScreensRegistered() override;

    bool _pHasGemRevives() const;
    /// -1 when there are none left.
    int _pGemCost() const;
    bool _pFadingOut() const { return _state == eState::FADE_OUT || _state == eState::FINISH; }

    void PurchaseWithGems_OnClick();
    void PurchaseWithVideo_OnClick();
    void TapToSkip_OnClick();

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnFrame() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void ShowOffers();
    void ShowMessage();
    void SetState(eState state);
    void SetPulsing(bool isPulsing);
    void UpdateCountdown();
    void UpdateCountdownIcon();
    /// Starts the countdown afresh.
    void ResetTimer();
    void PurchaseRevivePlayer();
    void OnVideoResult(RewardVideoAdButtonHelper::EShowAdResult result);
    void GotoNextScreen();

    static inline Ref<Screen_Revive> _instance;

    Ref<HUDProgressBar> _progressBar;
    Ref<Label> _gemCostText;
    Ref<Label> _soCloseMessage;
    Ref<Image> _countdownTextIcon;
    std::vector<Ref<Sprite>> _countdownIcons;
    Ref<RewardVideoAdButtonHelper> _videoBtnHelper;
    Ref<Button> _gemBtn;
    Ref<Button> _adBtn;
    Ref<ButtonPulser> _gemBtnPulser;
    Ref<ButtonPulser> _adBtnPulser;
    std::vector<std::string> _messageNodes;
    /// For each message, the mission's progress up to which it applies. Ascending.
    std::vector<float> _messageThreshholds;
    Curve _textPulseCurve;

    eState _state = eState::WAIT_FOR_PROGRESS_BAR;
    float _stateTimer = 0;
    /// False holds the countdown.
    bool _countdownActive = false;
};
