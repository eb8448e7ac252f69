#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
}

/// Runs the reward video of the button beside it. Its screen says when the button is shown, pressed and gone, and gets
/// exactly one result for each press.
class RewardVideoAdButtonHelper : public Component {
    ENGINE_TYPE(RewardVideoAdButtonHelper, Component)

public:
    enum class EShowAdResult { NULL_, REWARDED, NOT_REWARDED, NOT_READY, BUSY, ERROR, IGNORED };
    enum class EAnalyticsUserAction { NONE, PRESS, OTHER };

    /// Hears what happens to all such buttons.
    class IAnalyticsEventHandler {
    public:
        virtual ~IAnalyticsEventHandler() = default;

        virtual void OnRewardVideoAdButtonShown(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdButtonGone(RewardVideoAdButtonHelper& button, EAnalyticsUserAction userAction,
                                               const std::string& otherUserActionId) = 0;
        virtual void OnRewardVideoAdStarted(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdRewarded(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdComplete(RewardVideoAdButtonHelper& button, bool wasRewarded) = 0;
    };

    /// Null removes it.
    static void SetAnalyticsEventHandler(IAnalyticsEventHandler* eventHandler) {
        _sAnalyticsEventHandler = eventHandler;
    }

    /// For a helper that is added at run time. With `useFTUEMode` the very first press is rewarded without a video.
    void Setup(const std::string& rvAdButtonId, bool useFTUEMode, const std::string& analyticsId);
    /// Finds the button and loads the count of presses.
    void Initialize();

    Ref<Button> _pButton() const;
    const std::string& _pRewardVideoAdButtonId() const { return _rvAdButtonId; }
    const std::string& _pAnalyticsId() const { return _analyticsId; }
    bool _pIsShowingButton() const { return _isShowingButton; }
    int _pPressedCount() const { return _pressedCount; }
    void _pPressedCount(int newCount) { SetPressedCount(newCount); }
    bool _pIsFTUEMode() const { return _useFTUEMode && _pressedCount == 0; }
    bool _pIsAdReady() const;

    void SetPressedCount(int newCount);
    void OnButtonShown();
    void OnButtonGone();
    /// The player took another way than the video, such as "gems".
    void OnOtherUserAction(const std::string& actionId);
    /// True when a video was started. The result may come inside the call.
    bool OnButtonPressed(Callback<EShowAdResult> onResult);
    /// True while presses are ignored because the next video has not loaded.
    bool CheckDisabledUntilAdReady();
    void OnFTUEModeChanged() {}

private:
    void OnFrame() override;

    std::string _pLogTag() const;
    std::string SaveKey() const;
    void InitPressedCount();
    bool ShowRewardVideoAd();
    void OnRewardAdShown();
    void OnRewardAdComplete();
    void OnRewardAdContinue();
    void Complete();
    void OnResult(EShowAdResult result);

    static inline IAnalyticsEventHandler* _sAnalyticsEventHandler = nullptr;

    std::string _rvAdButtonId;
    bool _useFTUEMode = false;
    std::string _analyticsId;

    Ref<Button> _button;
    bool _isShowingButton = false;
    int _pressedCount = 0;
    EAnalyticsUserAction _userAction = EAnalyticsUserAction::NONE;
    std::string _otherUserActionId;
    bool _isShowingAd = false;
    Callback<EShowAdResult> _onNextResult;
    bool _giveRewardOnComplete = false;
    bool _isDisabledUntilAdReady = false;
};
