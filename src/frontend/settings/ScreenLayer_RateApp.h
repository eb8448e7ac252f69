#pragma once

#include "ui/screens/ScreenBase.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// Asks whether the player enjoys the game, and then whether they will rate it. Every answer earns a reward.
class ScreenLayer_RateApp : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_RateApp, ScreenBase)

public:
    enum class EMode { NULL_, ASK_ENJOYING, ASK_RATE, NOT_ENJOY, NOT_RATE, DID_RATE };

    static Ref<ScreenLayer_RateApp> _pInstance() { return _instance; }

    void TickBtn_OnClick();
    void CrossBtn_OnClick();
    void ClaimBtn_OnClick();
    void CloseBtn_OnClick() { OnCloseClicked(); }
    void OnCloseClicked();
    void OnConfirmEnjoyClicked() { SetMode(EMode::ASK_RATE); }
    void OnConfirmRateClicked();

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void SetMode(EMode mode);
    void RefreshModeElements();
    void SetRewardElements(const std::string& rewardId);
    bool IsRewarding() const { return _currMode >= EMode::NOT_ENJOY; }
    std::string RewardId() const;
    void LogUnexpectedMode() const;
    Routine ShowRateUs();
    void FlyReward() const;
    void ClosePopup();

    static inline Ref<ScreenLayer_RateApp> _instance;

    Ref<Label> _bodyText;
    Ref<Label> _bodyText2;
    Ref<Label> _rewardCountText;
    Ref<SceneObject> _rewardPanel;
    Ref<SceneObject> _buttonPanel;
    Ref<Image> _rewardIcon;

    EMode _currMode = EMode::NULL_;
    /// The rating flow has only just opened, and the pop-up cannot be closed yet.
    bool _isShowingRateUs = false;
};
